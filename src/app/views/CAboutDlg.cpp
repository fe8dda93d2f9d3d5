/*
 * Builds the About dialog in its constructor: the texts come ready from AboutInfo::Build() and are
 * stacked as labels, followed by an optional link, a versions button and OK. The version list
 * itself is left to the function passed in, which gets this dialog and the program's file path.
 */
#include "app/views/CAboutDlg.h"

#include "BuildInfo.h"
#include "app/AboutInfo.h"
#include "data/CLanguage.h"
#include "ui/views/CStaticLink.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTextTitle = 195121;   // "About OVU" in the interface language

QLabel* AddLine(QVBoxLayout* layout, const QString& text, const char* name)
{
    // Created without a parent; the dialog takes ownership when the label is added to its layout.
    auto* line = new QLabel(text);
    line->setObjectName(name);
    layout->addWidget(line);
    return line;
}

} // namespace

CAboutDlg::CAboutDlg(const Profile& profile, const CLanguage& texts, bool cloudConnected, ShowVersions showVersions,
                     QWidget* parent)
    : QDialog(parent), m_showVersions(std::move(showVersions))
{
    const QString title = texts.GetText(kTextTitle);
    // The English title stands in when the language tables give no text.
    setWindowTitle(title.isEmpty() ? QStringLiteral("About OVU") : title);
    const QString programFile = QCoreApplication::applicationFilePath();
    const AboutInfo info = AboutInfo::Build(profile, texts, QStringLiteral(OVU_VERSION_TEXT), programFile,
                                            cloudConnected);
    auto* layout = new QVBoxLayout(this);
    AddLine(layout, info.product, "product");
    AddLine(layout, info.version, "version");
    AddLine(layout, info.cloud, "cloud");
    if (!info.webSite.isEmpty()) {
        auto* link = new CStaticLink(info.webSite, this);
        link->setObjectName("webSite");
        layout->addWidget(link);
    }

    auto* versions = new QPushButton(QStringLiteral("Show DLL and database version"));
    versions->setObjectName("showVersions");
    // Without a function the button stays disabled, so the handler below never calls an empty one.
    versions->setEnabled(static_cast<bool>(m_showVersions));
    // The path is captured by value because the constructor's local is gone by the time of a
    // click.
    connect(versions, &QPushButton::clicked, this, [this, programFile] { m_showVersions(this, programFile); });
    layout->addWidget(versions);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
    layout->addWidget(buttons);
}
