#pragma once
// A window that shows one drawing file in the drawing view, with commands to fit it to the
// window and to print it, and a status line that names the picked graphic (its kind, layer
// and text). Deletes itself when closed. UI thread only.
#include <QMainWindow>

#include <memory>

class CadDrawing;
class CCadDrawingView;

class CCadDrawingWindow : public QMainWindow
{
    Q_OBJECT
public:
    CCadDrawingWindow(std::unique_ptr<CadDrawing> drawing, const QString& title, QWidget* parent = nullptr);

    CCadDrawingView* View() const { return m_pView; }
    void PrintWithDialog();

private:
    void ShowPicked(int id);

    CCadDrawingView* m_pView = nullptr;
};
