#pragma once
// A window that shows one drawing file in the drawing view, with commands to fit it to the
// window, to print it and to save it as a DXF file (the save dialog proposes the save target's
// folder and name), and a status line that names the picked graphic (its kind, layer and
// text). Deletes itself when closed. UI thread only.
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class CadDrawing;
class CCadDrawingView;

class CCadDrawingWindow : public QMainWindow
{
    Q_OBJECT
public:
    CCadDrawingWindow(std::unique_ptr<CadDrawing> drawing, const QString& title, QWidget* parent = nullptr);

    CCadDrawingView* View() const { return m_pView; }
    // Prints the drawing through the print dialog, unless the print route takes the print
    // over (it answers true when it printed something else in its place).
    void PrintWithDialog();
    void SetPrintRoute(std::function<bool()> route) { m_printRoute = std::move(route); }
    // The folder and file name the save dialog proposes (none until set).
    void SetSaveTarget(const QString& folder, const QString& fileName);
    QString ProposedPath() const { return m_saveFolder + m_saveName; }
    void SaveWithDialog();
    // Writes the drawing as DXF; false with `error` (an old file of that name stays untouched).
    bool SaveTo(const QString& path, QString& error) const;

private:
    void ShowPicked(int id);

    CCadDrawingView* m_pView = nullptr;
    QString m_saveFolder;
    QString m_saveName;
    std::function<bool()> m_printRoute;
};
