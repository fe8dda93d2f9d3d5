#pragma once
// The remote-project dialog: an agency, optionally one of its users, a year and "Shared
// projects" select the company's shared projects, listed coloured by sharing state with the
// holder of a taken project by name; "Load projects" reads them again. A double click checks
// the project's state in the cloud again: a taken one is refused (told apart when it was taken
// since the list was read), any other is chosen after a confirmation, and the dialog closes with
// it in Selected(). Every cloud failure is shown; a service that cannot be reached marks the
// cloud not ready, so the next load lists the tables again. Borrows cloud, catalogue and texts.
#include "exchange/CRemoteProjectList.h"

#include <QDialog>
#include <vector>

class CDBCmdBase;
class CLanguage;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableView;

class CDlgRemoteProject : public QDialog
{
    Q_OBJECT
public:
    CDlgRemoteProject(CCloudManager& cloud, std::vector<RemoteAgency> agencies, const CLanguage& texts, int year,
                      QWidget* parent = nullptr);

    const RemoteOfferInfo& Selected() const { return m_selected; }
    CRemoteProjectList& List() { return *m_list; }

public slots:
    void OnSelChangeAgency();
    void OnLoadProjects();

private slots:
    void OnGridItemDblClick(const QModelIndex& index);

private:
    void BuildControls(bool showAgency);
    QString AgencyCode() const;
    QStringList Headers() const;

    CCloudManager& m_cloud;
    const CLanguage& m_texts;
    std::vector<RemoteAgency> m_agencies;
    CRemoteProjectList* m_list = nullptr;
    RemoteOfferInfo m_selected;
    QComboBox* m_cmbAgency = nullptr;
    QComboBox* m_cmbUser = nullptr;
    QSpinBox* m_year = nullptr;
    QCheckBox* m_sharedOnly = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_total = nullptr;
};
