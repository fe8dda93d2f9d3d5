#include "production_export3d/StepModelReader.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>

namespace {

QString NameOf(const TDF_Label& label)
{
    Handle(TDataStd_Name) name;
    if (!label.FindAttribute(TDataStd_Name::GetID(), name))
        return QString();
    const TCollection_ExtendedString& text = name->Get();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.ToExtString()), text.Length());
}

ReadBox BoxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    ReadBox r;
    box.Get(r.min[0], r.min[1], r.min[2], r.max[0], r.max[1], r.max[2]);
    return r;
}

// The referred label of a component, or the label itself.
TDF_Label Referred(const TDF_Label& label)
{
    TDF_Label ref;
    return XCAFDoc_ShapeTool::GetReferredShape(label, ref) ? ref : label;
}

// The colour the file gives the part itself, as a whole, on its surfaces or on its curves.
QColor ColourOf(const Handle(XCAFDoc_ColorTool)& colours, const TDF_Label& part)
{
    Quantity_Color colour;
    for (const XCAFDoc_ColorType type : {XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv}) {
        if (colours->GetColor(part, type, colour))
            return QColor::fromRgbF(float(colour.Red()), float(colour.Green()), float(colour.Blue()));
    }
    return QColor();
}

} // namespace

ReadModel ReadStepModel(const QString& path)
{
    ReadModel model;
    Handle(TDocStd_Document) doc;
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    app->NewDocument("MDTV-XCAF", doc);
    STEPCAFControl_Reader reader;
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    if (reader.ReadFile(QFile::encodeName(path).constData()) != IFSelect_RetDone || !reader.Transfer(doc))
        return model;
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
    TDF_LabelSequence free;
    shapes->GetFreeShapes(free);
    if (free.Length() != 1)
        return model;
    const TDF_Label unit = free.Value(1);
    model.unitName = NameOf(unit);
    model.box = BoxOf(XCAFDoc_ShapeTool::GetShape(unit));
    TDF_LabelSequence all;
    shapes->GetShapes(all);
    for (int i = 1; i <= all.Length(); ++i)
        model.distinctParts += XCAFDoc_ShapeTool::IsAssembly(all.Value(i)) ? 0 : 1;
    TDF_LabelSequence moduleComponents;
    XCAFDoc_ShapeTool::GetComponents(unit, moduleComponents);
    for (int i = 1; i <= moduleComponents.Length(); ++i) {
        const TDF_Label component = moduleComponents.Value(i);
        const TDF_Label moduleLabel = Referred(component);
        ReadModule module;
        module.name = NameOf(moduleLabel);
        const TopLoc_Location at = XCAFDoc_ShapeTool::GetLocation(component);
        module.box = BoxOf(XCAFDoc_ShapeTool::GetShape(component));
        TDF_LabelSequence partComponents;
        XCAFDoc_ShapeTool::GetComponents(moduleLabel, partComponents);
        for (int j = 1; j <= partComponents.Length(); ++j) {
            const TDF_Label partComponent = partComponents.Value(j);
            ReadPart part;
            part.name = NameOf(Referred(partComponent));
            part.colour = ColourOf(colours, Referred(partComponent));
            const TopoDS_Shape placed = XCAFDoc_ShapeTool::GetShape(partComponent).Moved(at);
            part.box = BoxOf(placed);
            GProp_GProps props;
            BRepGProp::VolumeProperties(placed, props);
            part.volume = props.Mass();
            module.parts.push_back(part);
        }
        model.modules.push_back(module);
    }
    app->Close(doc);
    model.ok = true;
    return model;
}
