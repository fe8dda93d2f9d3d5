#include "platform/step/StepDocument.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Trsf.hxx>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>
#include <vector>

struct StepDocument::Impl
{
    Handle(TDocStd_Document) doc;
    Handle(XCAFDoc_ShapeTool) shapes;
    Handle(XCAFDoc_ColorTool) colours;
    std::vector<TDF_Label> labels;   // by id
    std::vector<bool> isPart;
    int placements = 0;

    Id Keep(const TDF_Label& label, bool part)
    {
        labels.push_back(label);
        isPart.push_back(part);
        return static_cast<Id>(labels.size()) - 1;
    }
    bool Known(Id id) const { return id >= 0 && id < static_cast<Id>(labels.size()); }
};

namespace {

void Name(const TDF_Label& label, const QString& name)
{
    TDataStd_Name::Set(label, TCollection_ExtendedString(name.toUtf8().constData(), true));
}

} // namespace

StepDocument::StepDocument() : m(std::make_unique<Impl>())
{
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    app->NewDocument("MDTV-XCAF", m->doc);
    m->shapes = XCAFDoc_DocumentTool::ShapeTool(m->doc->Main());
    m->colours = XCAFDoc_DocumentTool::ColorTool(m->doc->Main());
}

StepDocument::~StepDocument()
{
    if (!m->doc.IsNull() && m->doc->IsOpened())
        XCAFApp_Application::GetApplication()->Close(m->doc);
}

StepDocument::Id StepDocument::AddPart(const QString& name, const TopoDS_Shape& shape, const QColor& colour)
{
    const TDF_Label label = m->shapes->AddShape(shape, false);
    Name(label, name);
    m->colours->SetColor(label, Quantity_Color(colour.redF(), colour.greenF(), colour.blueF(), Quantity_TOC_RGB),
                         XCAFDoc_ColorGen);
    return m->Keep(label, true);
}

StepDocument::Id StepDocument::AddAssembly(const QString& name)
{
    const TDF_Label label = m->shapes->NewShape();
    Name(label, name);
    return m->Keep(label, false);
}

bool StepDocument::AddComponent(Id assembly, Id child, const gp_Trsf& placement)
{
    if (!m->Known(assembly) || !m->Known(child) || m->isPart[static_cast<size_t>(assembly)])
        return false;
    const TDF_Label component = m->shapes->AddComponent(m->labels[static_cast<size_t>(assembly)],
                                                        m->labels[static_cast<size_t>(child)], TopLoc_Location(placement));
    if (component.IsNull())
        return false;
    ++m->placements;
    return true;
}

int StepDocument::PartCount() const
{
    int n = 0;
    for (bool part : m->isPart)
        n += part ? 1 : 0;
    return n;
}

int StepDocument::PlacementCount() const { return m->placements; }

bool StepDocument::Write(const QString& path, QString& error)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath())) {
        error = QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.%1-XXXXXX.part").arg(target.fileName()));
    temporary.setAutoRemove(true);
    if (!temporary.open()) {
        error = QStringLiteral("Cannot write in the folder %1.").arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    temporary.close();
    m->shapes->UpdateAssemblies();
    // The writer's statistics go to the messenger's printers: keep only its failures.
    for (Message_SequenceOfPrinters::Iterator p(Message::DefaultMessenger()->Printers()); p.More(); p.Next())
        p.Value()->SetTraceLevel(Message_Fail);
    STEPCAFControl_Writer writer;
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetCVal("write.step.product.name", "OVU");
    writer.SetNameMode(true);
    writer.SetColorMode(true);
    const QByteArray file = QFile::encodeName(temporary.fileName());
    if (!writer.Transfer(m->doc, STEPControl_AsIs) || writer.Write(file.constData()) != IFSelect_RetDone) {
        error = QStringLiteral("The STEP file %1 could not be written.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    std::error_code failed;
    std::filesystem::rename(file.constData(), QFile::encodeName(target.absoluteFilePath()).constData(), failed);
    if (failed) {
        error = QStringLiteral("The STEP file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(path), QString::fromStdString(failed.message()));
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}
