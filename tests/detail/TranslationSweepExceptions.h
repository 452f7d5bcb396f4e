/*
 * Lists the known exceptions of the translation sweep, in three tables. The first holds captions
 * matched whole. The second holds object-name prefixes of widgets that show data. The third holds
 * Qt classes whose parts are skipped. The sweep consults an exception only for a caption whose
 * text came out the same in Portuguese and in the language being checked. Each entry says which of
 * Spanish and English it covers, so a word spelled alike only in Spanish still fails the English
 * pass.
 */
#pragma once
// The texts the translation sweep expects to read the same in Portuguese and
// in another language, each with the reason. Anything not listed here that a
// screen or dialog still shows in Portuguese after switching to Spanish or
// English is a text that missed tr().

#include <QString>

namespace pcp::test {

// The languages in which an entry excuses an unchanged text. Both covers Spanish and English, and
// Portuguese is never checked against itself. For example "OK" is EnglishOnly, so a Spanish screen
// still showing "OK" is reported, while "&OK" is Both.
enum class SweepLanguages { Both, SpanishOnly, EnglishOnly };

// One excused text or name. In kSweepSameTexts the text must equal the whole caption. In
// kSweepDataWidgets it is a prefix that any object name on the caption's path may start with:
// "DBText" excuses a label named DBText3 and everything inside it.
struct SweepException {
  // Compared as UTF-8 and exactly as shown, including the & mnemonic, so "Filtro" and "&Filtro"
  // each need their own entry, as do "&OK" and "&Ok".
  const char* text;
  // The language passes in which this entry applies (see SweepLanguages).
  SweepLanguages languages;
  // Why the text may stay as it is, kept beside the entry for whoever reads the list.
  const char* reason;
};

// Texts the same in the other language(s) by nature or by the word's spelling.
inline constexpr SweepException kSweepSameTexts[] = {
    // Written the same in the other language.
    {"&OK", SweepLanguages::Both, "the button's word in all three languages"},
    {"OK", SweepLanguages::EnglishOnly, "the word in English"},
    {"Zoom", SweepLanguages::Both, "the word in all three languages"},
    {"Total", SweepLanguages::Both, "the word in all three languages"},
    {"Filtro", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"&Filtro", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Copiar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"C&opiar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Insumos", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Liberar OP", SweepLanguages::SpanishOnly, "Spanish spells it alike (OP: orden de producción)"},
    {"&Liberar OP", SweepLanguages::SpanishOnly, "Spanish spells it alike (OP: orden de producción)"},
    {"Genéricas", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Programadas", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Industrializados", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Pausar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"&Pausar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Turno", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Campo", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Operador", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Valor", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Página:", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Página 1 de 1", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Mi&núsculas", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Entrega", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Pedido", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Cliente", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"OP", SweepLanguages::SpanishOnly, "Spanish spells it alike (orden de producción)"},
    {"Un.", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Programado", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Programar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"a Programar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Liberar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Empresa", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Documento", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"&Imprime", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"OPs Relacionadas", SweepLanguages::SpanishOnly, "Spanish spells it alike (OP: orden de producción)"},
    {"Descartar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Consumo Previsto", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Consumo Teórico", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Consumo Real", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"A Programar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Código", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Rastreado", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Destino", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"O.C.", SweepLanguages::SpanishOnly, "Spanish abbreviates orden de compra alike"},
    {"Período", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Desmarcar Todos", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Imprime Etiqueta", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Pausa", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Liberada: Pausa", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"O.P.", SweepLanguages::SpanishOnly, "Spanish abbreviates orden de producción alike"},
    {"Ent", SweepLanguages::SpanishOnly, "Spanish abbreviates entrada alike"},
    {"SIF", SweepLanguages::Both, "the federal inspection's own acronym"},
    // The item editor.
    {"Lote", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Código Logística", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Peso Mínimo", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Peso Máximo", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Macho", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Tara", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Modificar Tara", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Pallet", SweepLanguages::EnglishOnly, "the word in English"},
    {"...", SweepLanguages::Both, "a search button's dots"},
    {"X", SweepLanguages::Both, "the clear button's cross"},
    {"&Cancelar", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"UND", SweepLanguages::SpanishOnly, "the unit of measure's abbreviation in Spanish too"},
    {"Finalizado", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Material", SweepLanguages::Both, "the word in all three languages"},
    {"&Excel", SweepLanguages::Both, "the spreadsheet program's name"},
    {"&Ok", SweepLanguages::EnglishOnly, "the word in English"},
    {"Und", SweepLanguages::SpanishOnly, "the unit column's abbreviation, alike in Spanish"},
    {"Manual", SweepLanguages::Both, "the word in all three languages"},
    {"Automático", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Consumo Insumos", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    {"Consumido", SweepLanguages::SpanishOnly, "Spanish spells it alike"},
    // Not a caption the person meets.
    {"ToolBar1", SweepLanguages::Both,
     "Qt's show/hide action of a tool bar, named after it; the windows offer their own context menu instead"},
};

// Widgets whose text is a data value (what the database holds, typed by the
// plant) or a value the person typed: never translated.
inline constexpr SweepException kSweepDataWidgets[] = {
    {"DBText", SweepLanguages::Both, "data-bound labels of the order detail header show the row's values"},
    {"dbt", SweepLanguages::Both, "data-bound closing dates and user of the order detail"},
    {"qt_", SweepLanguages::Both, "Qt's own parts, worded by Qt's catalogue"},
    {"DBLookupComboBox1", SweepLanguages::Both, "the scheduling screen's lines: their names as the plant typed them"},
    {"DBGrid1", SweepLanguages::Both, "a search's column titles: the aliases its query gives"},
    {"ComboBox1", SweepLanguages::Both, "a search's field list: the aliases its query gives"},
    {"txt", SweepLanguages::Both, "the mother-order header's data labels: the mother's number, family and line"},
    {"lbDescricao", SweepLanguages::Both, "the copy dialog's order and line descriptions"},
    {"DBComboBox1", SweepLanguages::Both, "the item's label date formats: the masks stored and printed as they are"},
};

// Parts Qt builds and words itself, by class: whatever is inside them is
// Qt's catalogue's or the locale's (month and day names), not the module's.
inline constexpr const char* kSweepQtParts[] = {"QCalendarWidget"};

}  // namespace pcp::test
