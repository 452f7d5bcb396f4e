/*
 * Shows one unhandled error. Ordinary errors get database wording and a modal box. Accounting
 * errors record, list and clear the inconsistencies. Any failure of the box itself falls back to
 * the plain error box. A guard flag keeps a second error from opening the box while it is already
 * showing.
 */
#include "module/ErrorBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtDebug>

#include "db/Query.h"
#include "module/ExceptionHandler.h"

namespace pcp::module {

namespace {

// Runs every step even when one fails, then throws the first failure.
void runAll(std::initializer_list<std::function<void()>> steps) {
  // Example: if the first and third steps throw, the third is only logged, and the first is
  // rethrown once all three have run.
  std::exception_ptr firstFailure;
  for (const auto& step : steps) {
    try {
      step();
    } catch (...) {
      if (!firstFailure) {
        firstFailure = std::current_exception();
      } else {
        qWarning("A further step of the error box failed: %s", qPrintable(exceptionText(std::current_exception())));
      }
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

class ShowingFlag {
 public:
  // Sets the flag for its lifetime and clears it on any exit, whether returned or thrown.
  explicit ShowingFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ShowingFlag() { flag_ = false; }
  ShowingFlag(const ShowingFlag&) = delete;
  ShowingFlag& operator=(const ShowingFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

ErrorBox::ErrorBox(ConnectionSource connection, ui::Interaction& interaction)
    : connection_(std::move(connection)), interaction_(interaction) {}

void ErrorBox::translate(const QString& exceptionText) noexcept {
  try {
    // Checked before the flag is set, so a nested call leaves the outer call's flag true.
    if (showing_) throw std::logic_error("the error box is already open");
    ShowingFlag showing(showing_);
    if (exceptionText.contains(QLatin1String("CTB_ONLINE"))) {
      recordAndListInconsistencies();
    } else {
      showOrdinaryError(exceptionText);
    }
    return;
  } catch (const std::exception& failure) {
    qWarning("The error box could not show an error: %s", failure.what());
  } catch (...) {
    qWarning("The error box could not show an error");
  }
  // The plain box, never the error box again: no recursion.
  try {
    interaction_.error(exceptionText);
  } catch (...) {
    qWarning("Showing an error failed: %s", qPrintable(exceptionText));
  }
}

void ErrorBox::showOrdinaryError(const QString& exceptionText) {
  // Stored before the query, so the technical text belongs to the new error even when the wording
  // query then throws and the plain box takes over.
  technicalMessage_ = exceptionText;
  // The connection source may throw too; that also ends in the plain box.
  db::Query wording(connection_(), QStringLiteral("select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual"));
  wording.bind(QStringLiteral("1"), exceptionText).exec();
  // When the query returns no row, the shown message is empty.
  message_ = wording.next() ? wording.text(QStringLiteral("mensagem")) : QString();
  interaction_.runModal(*this);
}

// The inconsistencies are cleaned up whatever happens while they are listed.
void ErrorBox::recordAndListInconsistencies() {
  const db::Connection connection = connection_();
  runAll({
      [&] {
        db::Query::execute(connection, QStringLiteral("BEGIN\n"
                                                      "  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;\n"
                                                      "END;"));
        if (inconsistencyList_) inconsistencyList_(connection, interaction_);
      },
      [&] {
        db::Query::execute(connection,
                           QStringLiteral("BEGIN ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia; END;"));
      },
      [&] { db::Query::execute(connection, QStringLiteral("DELETE FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO")); },
  });
}

QString ErrorBox::technicalInformation() const {
  // Example: message "X" and technical text "Y" give the first heading, X, an empty line, the
  // second heading and Y, one per line.
  return QStringList{QStringLiteral("****** Mensagem Exibida ******"), message_, QString(),
                     QStringLiteral("****** Mensagem Técnica ******"), technicalMessage_}
      .join(QLatin1Char('\n'));
}

void ErrorBox::copyTechnicalInformation() const { QGuiApplication::clipboard()->setText(technicalInformation()); }

}  // namespace pcp::module
