/*
 * Shows an order's coded Portuguese values in the session's language and leaves every other text
 * as it is. The array marks each value with QT_TRANSLATE_NOOP so Qt's translation tools collect
 * them under one context. On first use the same array fills a set that shownWords checks before
 * calling QCoreApplication::translate.
 */
#include "services/orders/OrderValueWords.h"

#include <QCoreApplication>
#include <QSet>

namespace pcp::services::orders {

namespace {

// Must equal the literal given to every QT_TRANSLATE_NOOP below, or the lookup finds no
// translations.
const char* const kOrderValueWordsContext = "OrderValues";

// Every text OrderCodes and the hours history give an order's codes.
const char* const kOrderValueTexts[] = {
    // SITUACAO
    QT_TRANSLATE_NOOP("OrderValues", "Ativa"),
    QT_TRANSLATE_NOOP("OrderValues", "Concluída"),
    QT_TRANSLATE_NOOP("OrderValues", "Pausa"),
    QT_TRANSLATE_NOOP("OrderValues", "Ag.Aprovação"),
    QT_TRANSLATE_NOOP("OrderValues", "Cancelada"),
    // SITUACAO_TABELA_PCP
    QT_TRANSLATE_NOOP("OrderValues", "Programada"),
    QT_TRANSLATE_NOOP("OrderValues", "Iniciada"),
    QT_TRANSLATE_NOOP("OrderValues", "Finalizada"),
    QT_TRANSLATE_NOOP("OrderValues", "Encerrada"),
    QT_TRANSLATE_NOOP("OrderValues", "Fechada"),
    QT_TRANSLATE_NOOP("OrderValues", "Desativada"),
    // OPERACAO
    QT_TRANSLATE_NOOP("OrderValues", "Produção"),
    QT_TRANSLATE_NOOP("OrderValues", "Reprocesso"),
    QT_TRANSLATE_NOOP("OrderValues", "Reclassificação"),
    // TIPO_PROCESSO and ORIGEM
    QT_TRANSLATE_NOOP("OrderValues", "Desossa"),
    QT_TRANSLATE_NOOP("OrderValues", "Miúdos"),
    QT_TRANSLATE_NOOP("OrderValues", "Tendal"),
    QT_TRANSLATE_NOOP("OrderValues", "Embutidos"),
    QT_TRANSLATE_NOOP("OrderValues", "Industrializado"),
    // A partial closing's situation ("Finalizada" above)
    QT_TRANSLATE_NOOP("OrderValues", "Em Elaboração"),
};

const QSet<QString>& orderValueTexts() {
  static const QSet<QString> texts = [] {
    QSet<QString> set;
    for (const char* text : kOrderValueTexts) set.insert(QString::fromUtf8(text));
    return set;
  }();
  return texts;
}

}  // namespace

QString shownWords(const QString& value) {
  // Checking membership first keeps free text, such as a family's name, out of the translation
  // lookup.
  if (!orderValueTexts().contains(value)) return value;
  // With no translation loaded for a value, translate returns the value itself.
  return QCoreApplication::translate(kOrderValueWordsContext, value.toUtf8().constData());
}

}  // namespace pcp::services::orders
