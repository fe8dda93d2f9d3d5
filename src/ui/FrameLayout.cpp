#include "ui/FrameLayout.h"

#include "ui/OvuMessages.h"

#include <algorithm>

namespace {

FrameMenuItem Item(int command, const char* text, int textId, const char* shortcut = "")
{
    return {command, QString::fromUtf8(text), textId, QString::fromLatin1(shortcut)};
}

FrameMenuItem Separator() { return {}; }

FrameMenuPopup Popup(const char* caption, int captionId, std::vector<FrameMenuItem> items)
{
    return {QString::fromUtf8(caption), captionId, std::move(items), {}};
}

std::vector<FrameMenuPopup> BuildMenuBar()
{
    std::vector<FrameMenuPopup> bar;
    bar.push_back(Popup("&File", 12501,
                        {Item(ID_FILE_NEW, "&Nuovo", 12500, "Ctrl+N"), Item(ID_FILE_OPEN, "&Apri...", 12510, "Ctrl+O"),
                         Item(ID_FILE_SAVE, "&Salva", 12520, "Ctrl+S"), Separator(),
                         Item(ID_ARCHIVES, "Archivi", 12530), Separator(),
                         Item(ID_FILE_PRINT, "Stam&pa...", 12540, "Ctrl+P"),
                         Item(ID_FILE_PRINT_PREVIEW, "Antepri&ma di stampa", 12550),
                         Item(ID_FILE_PRINT_SETUP, "Imposta s&tampante...", 12560), Separator(),
                         Item(ID_APP_EXIT, "&Esci", 12570)}));
    bar.push_back(Popup("&Macchina", 12580,
                        {Item(ID_SELECT_SIZE, "&Selezione grandezza", 12590),
                         Item(ID_AIR_TREATMENT, "&Trattamento aria", 26430),
                         Item(ID_CALC_PRICE, "C&alcolo prezzo", 12600, "F3"),
                         Item(ID_PRINT_COMPLETE_OFFER, "Stampa offerta completa", 12555), Separator(),
                         Item(ID_DELETE_MACHINE, "Elimina macchina", 12655), Separator(),
                         Item(ID_EXPORT_OFFER, "Esporta offerta", 12750),
                         Item(ID_IMPORT_OFFER, "Importa offerta", 12760),
                         Item(ID_SEND_ORDER, "Invia ordine", 12770)}));

    FrameMenuPopup sections{QStringLiteral("&Elenco sezioni"), 12660, {}, {}};
    sections.submenus = {
        Popup("Batterie", 10020,
              {Item(31031, "Batteria ad acqua calda", 10230), Item(31027, "Batteria di condensazione", 10210),
               Item(31025, "Batteria ad acqua fredda", 10220), Item(31032, "Batteria ad espansione diretta", 10200),
               Item(31024, "Batteria elettrica", 10240), Item(31033, "Batteria di recupero", 10440)}),
        Popup("Filtri", 10010,
              {Item(31010, "Filtro a celle", 10290), Item(31011, "Filtro a celle e tasche", 10300),
               Item(31012, "Filtro a tasche", 10310), Item(31013, "Filtro assoluto", 10320),
               Item(31009, "Filtro a carboni attivi", 10280), Item(31014, "Filtro rotativo", 10330),
               Item(31035, "Filtro elettrostatico", 10446)}),
        Popup("Umidificazione", 10030,
              {Item(31006, "Umidificatore a pacco evaporante", 10370), Item(31005, "Umidificatore ad ugelli", 10380),
               Item(31007, "Umidificatore a vapore", 10360)}),
        Popup("Camere di miscela", 10040,
              {Item(31018, "Camera di miscela con una serranda", 10250),
               Item(31019, "Camera di miscela con due serrande", 10260),
               Item(31039, "Camera di miscela con tre serrande", 10270)}),
        Popup("Recuperatori", 10050,
              {Item(31004, "Recuperatore statico a piastre", 10410), Item(31003, "Recuperatore rotativo", -1)}),
        Popup("Altro", 10100,
              {Item(31021, "Plenum", 10350), Item(31020, "Silenziatore", 10390), Item(31015, "Ventilatore", 10400),
               Item(31037, "Giunzione", 10420), Item(31038, "Sezione di ispezione", 10430),
               Item(31034, "Tunnel germicida UV", 10445)}),
    };
    bar.push_back(std::move(sections));

    bar.push_back(Popup("&Opzioni", 12650,
                        {Item(ID_CONFIGURATION, "Confi&gurazione", 12670),
                         Item(ID_AUTOTEST, "&Test automatico", 175523, "F9")}));
    bar.push_back(Popup("&Visualizza", 12610,
                        {Item(ID_VIEW_TOOLBAR, "Barra degli st&rumenti", 12620),
                         Item(ID_VIEW_STATUS_BAR, "Barra di st&ato", 12630), Separator(),
                         Item(ID_VIEW_CAD_DRAWING, "&Disegno DXF...", 12635),
                         Item(ID_PRODUCTION_32848, "Disegno di &produzione", 13390)}));
    bar.push_back(Popup("&?", -1, {Item(ID_APP_ABOUT, "Infor&mazioni su OVU...", 12640)}));
    return bar;
}

struct SectionMenuRow
{
    int command;
    int kind;
};

// Searched in this order; the kinds are the section factory's.
constexpr SectionMenuRow kSectionMenu[] = {
    {31003, 23}, {31004, 22}, {31005, 19}, {31006, 18}, {31007, 17}, {31018, 6},  {31019, 7},
    {31039, 8},  {31009, 9},  {31012, 11}, {31013, 13}, {31014, 14}, {31035, 31}, {31032, 1},
    {31031, 4},  {31024, 5},  {31025, 3},  {31010, 10}, {31027, 2},  {31033, 29}, {31015, 21},
    {31020, 20}, {31021, 16}, {31037, 25}, {31038, 26}, {31034, 38}, {31011, 12},
};

} // namespace

namespace FrameLayout {

const std::vector<FrameMenuPopup>& MenuBar()
{
    static const std::vector<FrameMenuPopup> bar = BuildMenuBar();
    return bar;
}

const std::vector<FrameToolbar>& Toolbars()
{
    static const std::vector<FrameToolbar> bars = {
        {QStringLiteral("MainToolbar"), QStringLiteral("Toolbar"),
         {ID_FILE_NEW, ID_START_WIZARD, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_SELECT_SIZE, ID_SELECT_SIZE_TREATMENT,
          ID_CALC_PRICE, 0, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, ID_PRINT_COMPLETE_OFFER2, ID_PRINT_COMPLETE_OFFER, 0,
          ID_OFFER_COMBO, 0, ID_BILL_OF_MATERIALS, ID_RECALC_PRICE_DETAIL, ID_APP_ABOUT}},
        {QStringLiteral("TemplateBar"), QStringLiteral("Template bar"),
         {ID_RESET_UNIT, ID_RESET_UNIT_KEEP_ID, ID_OPEN_FROM_TEMPLATE_BAR, ID_SAVE_AS_TEMPLATE}},
        {QStringLiteral("CadBar"), QStringLiteral("CAD bar"),
         {ID_TOGGLE_PRODUCTION_MODE, ID_PRODUCTION_32848, ID_PRODUCTION_32886, ID_PRODUCTION_32843,
          ID_PRODUCTION_32858, 0, ID_PRODUCTION_32844, ID_PRODUCTION_32842}},
        {QStringLiteral("CloudBar"), QStringLiteral("Cloud bar"),
         {ID_OPEN_REMOTE_PROJECT, ID_CLOSE_REMOTE_PROJECT, ID_DELETE_LOCAL_COPY}},
    };
    return bars;
}

const std::vector<FrameAccelerator>& Accelerators()
{
    static const std::vector<FrameAccelerator> keys = {
        {ID_AUTOTEST, QStringLiteral("F9")},
        {ID_MACHINE_DATA, QStringLiteral("F4")},
    };
    return keys;
}

const std::vector<FrameTooltip>& Tooltips()
{
    static const std::vector<FrameTooltip> tips = {
        {ID_SELECT_SIZE, 12590, {}},       {ID_FILE_OPEN, 12510, {}},
        {ID_FILE_SAVE, 12520, {}},         {ID_FILE_NEW, 12500, {}},
        {ID_CALC_PRICE, 12600, {}},        {ID_FILE_PRINT_PREVIEW, 12550, {}},
        {ID_FILE_PRINT, 12540, {}},        {ID_RECALC_PRICE_DETAIL, -1, QStringLiteral("Dettaglio prezzi")},
        {ID_PRINT_COMPLETE_OFFER, 12555, {}}, {ID_PRINT_COMPLETE_OFFER2, 12553, {}},
        {ID_START_WIZARD, 12505, {}},      {ID_PRODUCTION_32842, 13440, {}},
        {ID_PRODUCTION_32843, 13410, {}},  {ID_PRODUCTION_32844, 13430, {}},
        {ID_PRODUCTION_32848, 13390, {}},  {ID_TOGGLE_PRODUCTION_MODE, 13380, {}},
        {ID_BILL_OF_MATERIALS, 150020, {}}, {ID_PRODUCTION_32858, 13420, {}},
        {ID_SAVE_AS_TEMPLATE, 55020, {}},  {ID_RESET_UNIT, 55000, {}},
        {ID_OPEN_FROM_TEMPLATE_BAR, 55030, {}}, {ID_RESET_UNIT_KEEP_ID, 55010, {}},
        {ID_APP_ABOUT, 195122, {}},
    };
    return tips;
}

const FrameTooltip* TooltipOf(int command)
{
    const auto& tips = Tooltips();
    const auto it = std::find_if(tips.begin(), tips.end(), [command](const FrameTooltip& t) { return t.command == command; });
    return it == tips.end() ? nullptr : &*it;
}

int SectionKindOfMenuId(int command)
{
    for (const SectionMenuRow& row : kSectionMenu) {
        if (row.command == command)
            return row.kind;
    }
    return 0;
}

} // namespace FrameLayout
