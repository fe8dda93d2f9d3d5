#pragma once
// The tree of unit templates of the size page: a "no template" root, and a templates root with
// one child per template offer (by customer) and under it one child per unit row (by
// reference). Every item keeps its keys whole beside it, so CurrentChoice() tells the page
// which template unit (offer key, unit row key, first return-part index) was picked, whatever
// the size of the keys.
// Borrows the texts. UI thread only.
#include <QTreeWidget>

class CDBCmdBase;
class CLanguage;

class CTemplateTree : public QTreeWidget
{
    Q_OBJECT
public:
    enum class Kind { NoTemplate, Templates, Offer, Unit };

    struct Choice
    {
        Kind kind = Kind::NoTemplate;
        qint64 idOffer = -1;
        qint64 idOfferRighe = -1;
        int posRipresa = -1;
    };

    explicit CTemplateTree(const CLanguage& texts, QWidget* parent = nullptr);

    // Fills the tree from the templates session; false (shown) when it cannot be read, the
    // templates read so far staying listed.
    bool FillTemplates(CDBCmdBase& templates);
    Choice CurrentChoice() const;
    static Choice ChoiceOf(const QTreeWidgetItem* item);

private:
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, const Choice& choice);

    const CLanguage& m_texts;
};
