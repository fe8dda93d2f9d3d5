#pragma once
// The drawing page of the offer information sheet in its print mode: a preview of the unit
// drawing with the zoom (10 to 100 %) and the Y/X scale ratio (0.01 to 5) of the printed
// drawing on two sliders, their values beside them, and the print-to-scale and
// keep-proportions switches (the second only while the first is off). The preview follows the
// sliders as they move; the values reach the unit with the sheet's OK. UI thread only.
#include <QWidget>

class CDisegnoCtl;
class CLanguage;
class COffer;
class QCheckBox;
class QLineEdit;
class QSlider;
class UnitPictureWriter;

class CInfoOfferPage3 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTextTab = 27240;
    static constexpr int kMinZoom = 10;
    static constexpr int kMaxZoom = 100;
    static constexpr int kMaxRatioTenths = 50;
    static constexpr double kMinRatio = 0.01;

    CInfoOfferPage3(const COffer& unit, const UnitPictureWriter& writer, const CLanguage& texts,
                    QWidget* parent = nullptr);

    // Writes the zoom, the ratio and the two switches into the unit.
    void Store(COffer& unit) const;

    CDisegnoCtl* Drawing() const { return m_drawing; }
    QSlider* ZoomSlider() const { return m_zoomSlider; }
    QSlider* RatioSlider() const { return m_ratioSlider; }
    QLineEdit* ZoomEdit() const { return m_zoomEdit; }
    QLineEdit* RatioEdit() const { return m_ratioEdit; }
    QCheckBox* PrintToScale() const { return m_printToScale; }
    QCheckBox* KeepProportions() const { return m_keepProportions; }

private:
    void BuildLayout(const CLanguage& texts);
    void OnZoomMoved(int position);
    void OnRatioMoved(int position);
    void OnSwitchChanged();
    void Render();
    void ShowValues();

    const COffer& m_unit;
    const UnitPictureWriter& m_writer;
    int m_zoom;
    double m_ratio;
    CDisegnoCtl* m_drawing = nullptr;
    QSlider* m_zoomSlider = nullptr;
    QSlider* m_ratioSlider = nullptr;
    QLineEdit* m_zoomEdit = nullptr;
    QLineEdit* m_ratioEdit = nullptr;
    QCheckBox* m_printToScale = nullptr;
    QCheckBox* m_keepProportions = nullptr;
};
