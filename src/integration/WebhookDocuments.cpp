/*
 * Builds the production-order and reclassification documents from database rows and posts them
 * through TConexao. Each build runs its statements on the held connection, turns rows into ordered
 * JSON with rowToJson and rowsToJson, drops columns used only as binds, and wraps the result in an
 * envelope of documento, operacao, id_integracao and dados. postDocument checks that the resource
 * is enabled, resolves its path, builds, and posts. It turns any std::exception into the returned
 * text, so neither Post method lets one escape.
 */
#include "integration/WebhookDocuments.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "integration/OrdemProducaoSql.h"
#include "integration/ReclassificacaoSql.h"
#include "integration/TConexao.h"
#include "services/ServiceError.h"
#include "services/TextRoutines.h"

namespace pcp::integration {

namespace {

using ordem_producao_sql::DocumentQuery;

// The query comes back already executed, so callers step it with next() or hand it straight to
// rowsToJson.
db::Query openDocumentQuery(const db::Connection& connection, const DocumentQuery& statement,
                            const QVariantMap& binds) {
  db::Query query(connection, statement.sql);
  query.bind(binds);
  query.exec();
  return query;
}

// The key as the caller gave it, as a number (0 when it is not one).
double documentKey(const QString& key) { return services::TextoParaNumero(key, 0); }

// For operation "D" and key "123" this gives operacao "delete" and id_integracao 123. A key like
// "abc" gives id_integracao 0.
OrderedJson envelope(const QString& documento, const QString& operacao, const QString& key, OrderedJson dados) {
  return OrderedJson::object()
      .add(QStringLiteral("documento"), OrderedJson::string(documento))
      .add(QStringLiteral("operacao"), OrderedJson::string(TConexao::RetornaOperacao(operacao)))
      .add(QStringLiteral("id_integracao"), OrderedJson::number(documentKey(key)))
      .add(QStringLiteral("dados"), std::move(dados));
}

// Adds `name` to `object` only when the array has elements.
void addWhenAny(OrderedJson& object, const QString& name, OrderedJson array) {
  // An empty array leaves the key out altogether. An order with no general inputs therefore has no
  // insumos_gerais key rather than an empty list.
  if (!array.elements().isEmpty()) object.add(name, std::move(array));
}

// A ServiceError's own message() text is preferred. Any other exception falls back to what(), read
// as UTF-8.
QString failureText(const std::exception& error) {
  if (const auto* service = dynamic_cast<const services::ServiceError*>(&error)) return service->message();
  return QString::fromUtf8(error.what());
}

// Posts what `build` gives to the resource, when it is enabled; "OK" when it
// is not or when `build` has nothing to send.
template <typename Build>
QString postDocument(const db::Connection& connection, const WebhookWaitFactory& waitFactory,
                     const QString& recurso, const QString& key, const QString& operacao,
                     const QString& jsonRetorno, Build build) {
  // Everything is inside the try, so configuration reads, the build's queries and RequestJson's
  // ServiceError all become the returned text.
  try {
    TConexao conexao(connection, waitFactory);
    // A disabled resource is not a failure. It returns "OK" before any document query runs.
    if (!conexao.RecursoHabilitado(kKorvelinWebhooks, recurso)) return QStringLiteral("OK");
    const QString servico = conexao.RetornaNomeServico(kKorvelinWebhooks, recurso);
    // The build runs only after the enablement check. A nullopt, such as a reclassification
    // without a header, means nothing to send and also yields "OK".
    const std::optional<OrderedJson> document = build();
    if (!document) return QStringLiteral("OK");
    int status = 0;
    // The method letter is always "I", so the HTTP method never depends on the caller. The
    // caller's operation shapes only the envelope and the log word, and the status is not used
    // here.
    return conexao.RequestJson(kKorvelinWebhooks, QStringLiteral("I"), servico, key, *document, status, operacao,
                               jsonRetorno);
  } catch (const std::exception& error) {
    return failureText(error);
  }
}

}  // namespace

TOrdem_Producao::TOrdem_Producao(db::Connection Data_Base, WebhookWaitFactory waitFactory)
    : connection_(std::move(Data_Base)), waitFactory_(std::move(waitFactory)) {}

// Reads the header by numeric key and throws when there is none. Its tipo_processo becomes a bind
// for every child query and is dropped from the JSON. Keys follow the header fields:
// materia_prima, insumos_gerais, produtos, then consumo_consolidado.
OrderedJson TOrdem_Producao::build(const QString& AId_tabela_pcp, const QString& AOperacao) const {
  namespace sql = ordem_producao_sql;
  // Key "42" binds 42. A non-numeric key binds 0, while the error message still quotes the text as
  // given.
  const qlonglong id = qlonglong(documentKey(AId_tabela_pcp));
  db::Query header = openDocumentQuery(connection_, sql::dadosOrdemProducao(), {{QStringLiteral("ID_TABELA_PCP"), id}});
  if (!header.next()) {
    throw services::ServiceError(QStringLiteral("Não foi localizado a Ordem de Produção ") + AId_tabela_pcp);
  }
  OrderedJson dados = rowToJson(header, sql::dadosOrdemProducao().fields);
  const QVariantMap binds = {{QStringLiteral("ID_TABELA_PCP"), id},
                             {QStringLiteral("TIPO_PROCESSO"), header.text(QStringLiteral("tipo_processo"))}};
  dados.remove(QStringLiteral("tipo_processo"));

  db::Query materia = openDocumentQuery(connection_, sql::materiaPrima(), binds);
  addWhenAny(dados, QStringLiteral("materia_prima"), rowsToJson(materia, sql::materiaPrima().fields));
  db::Query insumos = openDocumentQuery(connection_, sql::insumosGerais(), binds);
  addWhenAny(dados, QStringLiteral("insumos_gerais"), rowsToJson(insumos, sql::insumosGerais().fields));

  OrderedJson produtos = OrderedJson::array();
  db::Query produto = openDocumentQuery(connection_, sql::produtos(), binds);
  while (produto.next()) {
    OrderedJson element = rowToJson(produto, sql::produtos().fields);
    // The column is kept on the row for the per-product bind but kept out of the posted element.
    element.remove(QStringLiteral("sequencial_produto"));
    // Each product gets the shared binds plus its own sequence, so product n's input query sees
    // only product n's items.
    QVariantMap inputBinds = binds;
    inputBinds.insert(QStringLiteral("SEQUENCIAL_PRODUTO"), produto.value(QStringLiteral("sequencial_produto")));
    db::Query insumo = openDocumentQuery(connection_, sql::itemProdutoInsumo(), inputBinds);
    addWhenAny(element, QStringLiteral("insumos_produto"), rowsToJson(insumo, sql::itemProdutoInsumo().fields));
    produtos.append(std::move(element));
  }
  addWhenAny(dados, QStringLiteral("produtos"), std::move(produtos));

  db::Query consumo = openDocumentQuery(connection_, sql::consumoConsolidado(), binds);
  addWhenAny(dados, QStringLiteral("consumo_consolidado"), rowsToJson(consumo, sql::consumoConsolidado().fields));
  return envelope(QStringLiteral("OP"), AOperacao, AId_tabela_pcp, std::move(dados));
}

QString TOrdem_Producao::Post_Ordem_Producao(const QString& AId_tabela_pcp, const QString& AOperacao,
                                             const QString& AJsonRetorno) {
  // The lambda wraps build's plain result in an optional, the form postDocument expects.
  return postDocument(connection_, waitFactory_, kRecursoOrdemProducao, AId_tabela_pcp, AOperacao, AJsonRetorno,
                      [&]() -> std::optional<OrderedJson> { return build(AId_tabela_pcp, AOperacao); });
}

TReclassificacao::TReclassificacao(db::Connection Data_Base, WebhookWaitFactory waitFactory)
    : connection_(std::move(Data_Base)), waitFactory_(std::move(waitFactory)) {}

// The order is: no header gives nullopt (posted as "OK"), and a header without items throws. Items
// are read before the header becomes JSON, so the throw happens before any assembly.
std::optional<OrderedJson> TReclassificacao::build(const QString& AId_Reclassificacao,
                                                   const QString& ATipoReclassificacao,
                                                   const QString& AOperacao) const {
  namespace sql = reclassificacao_sql;
  const QVariantMap binds = {{QStringLiteral("ID_RECLASSIFICACAO"), qlonglong(documentKey(AId_Reclassificacao))},
                             {QStringLiteral("TIPO"), ATipoReclassificacao}};
  db::Query header = openDocumentQuery(connection_, sql::cabecalho(), binds);
  if (!header.next()) return std::nullopt;
  db::Query items = openDocumentQuery(connection_, sql::itens(), binds);
  OrderedJson itens = rowsToJson(items, sql::itens().fields);
  if (itens.elements().isEmpty()) {
    throw services::ServiceError(QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") +
                                 AId_Reclassificacao);
  }
  OrderedJson dados = rowToJson(header, sql::cabecalho().fields);
  dados.add(QStringLiteral("itens"), std::move(itens));
  return envelope(QStringLiteral("Reclassificacao"), AOperacao, AId_Reclassificacao, std::move(dados));
}

// Note the parameter order: operation before type here, type before operation in build.
QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno) {
  return postDocument(connection_, waitFactory_, kRecursoReclassificacao, AId_Reclassificacao, AOperacao,
                      AJsonRetorno, [&] { return build(AId_Reclassificacao, ATipoReclassificacao, AOperacao); });
}

}  // namespace pcp::integration
