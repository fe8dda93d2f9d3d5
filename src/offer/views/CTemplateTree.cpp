#include "offer/views/CTemplateTree.h"

#include "data/CLanguage.h"
#include "offer/storage/TemplateCatalogue.h"
#include "platform/MessageSink.h"

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kOfferRole = Qt::UserRole + 1;
constexpr int kRowRole = Qt::UserRole + 2;
constexpr int kPosRipresaRole = Qt::UserRole + 3;

} // namespace

CTemplateTree::CTemplateTree(const CLanguage& texts, QWidget* parent) : QTreeWidget(parent), m_texts(texts)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

QTreeWidgetItem* CTemplateTree::AddItem(QTreeWidgetItem* parent, const QString& text, const Choice& choice)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, kKindRole, static_cast<int>(choice.kind));
    item->setData(0, kOfferRole, choice.idOffer);
    item->setData(0, kRowRole, choice.idOfferRighe);
    item->setData(0, kPosRipresaRole, choice.posRipresa);
    return item;
}

bool CTemplateTree::FillTemplates(CDBCmdBase& templates)
{
    clear();
    QTreeWidgetItem* none = AddItem(nullptr, m_texts.GetText(166590), {});
    QTreeWidgetItem* root = AddItem(nullptr, m_texts.GetText(400080), {Kind::Templates});
    std::vector<TemplateOffer> offers;
    QString error;
    const bool ok = TemplateCatalogue::Load(templates, offers, error);
    if (!ok)
        ShowError(m_texts.GetText(520100).replace(QLatin1String("(V1)"), error));
    for (const TemplateOffer& offer : offers) {
        QTreeWidgetItem* item = AddItem(root, offer.m_strCliente, {Kind::Offer, offer.m_nIdOffer});
        for (const TemplateUnit& unit : offer.m_units)
            AddItem(item, unit.m_strRiferimento,
                    {Kind::Unit, offer.m_nIdOffer, unit.m_nIdOfferRighe, unit.m_nPosRipresa});
    }
    if (offers.empty())
        return ok;
    expandAll();
    setCurrentItem(none);
    return ok;
}

CTemplateTree::Choice CTemplateTree::ChoiceOf(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    return {static_cast<Kind>(item->data(0, kKindRole).toInt()), item->data(0, kOfferRole).toLongLong(),
            item->data(0, kRowRole).toLongLong(), item->data(0, kPosRipresaRole).toInt()};
}

CTemplateTree::Choice CTemplateTree::CurrentChoice() const
{
    return ChoiceOf(currentItem());
}
