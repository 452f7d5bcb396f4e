#pragma once
// The documents a cost closing or reopening posts to the plant's integration
// service (the production order and its reclassification), as the closing
// sees them. The integration layer implements it; the runtime plugs it into
// SchedulingForms::webhooks. Both posts run on the screen's connection inside
// the closing's transaction, so the document shows the order as being closed;
// their exchange log is written even when the closing then rolls back.

#include <QString>

namespace pcp::scheduling {

class WebhookPosting {
 public:
  virtual ~WebhookPosting() = default;
  // operacao: "I", "U" or "D" (a reopening); it travels inside the document,
  // which is always POSTed. Returns "OK" (accepted, or the resource is not
  // enabled) or the failure's text; never throws.
  virtual QString postOrdemProducao(qlonglong idTabelaPcp, const QString& operacao) = 0;
  // tipo: "OP", "EP" (sent by the closing), "NF" or "FAT". "OK" also when the
  // source document does not qualify for a reclassification.
  virtual QString postReclassificacao(qlonglong idReclassificacao, const QString& operacao, const QString& tipo) = 0;
};

}  // namespace pcp::scheduling
