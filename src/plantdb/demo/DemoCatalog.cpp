/*
 * Seeds the demo plant's reference data through `BulkInsert` and returns a `DemoCatalog`
 * describing what it wrote. `seedCatalog` sets the date and users, then seeds companies and
 * people, products and partners, in that order, passing the catalog along for each to fill.
 * `seedCompaniesAndPeople` writes two companies with their warehouses, parameter rows, cost
 * objects and accounts. It then writes movement types, processes, shifts, six lines per company
 * with their stages, employees, user access and one configuration row. Keys are derived from the
 * company number c: warehouse c*100+w, line c*10+k+1, cost object c*10+n and account c*1000+n.
 * Later rows refer to earlier ones through the same formulas.
 */
#include "plantdb/demo/DemoCatalog.h"

#include "plantdb/demo/BulkInsert.h"

namespace pcp::plantdb::demo {

namespace {
// Index k pairs a process type with the line name at the same index in `kLineNames`.
constexpr char kProcessTypes[] = {'D', 'M', 'T', 'E', 'I'};
const char* const kLineNames[] = {"Desossa", "Miúdos", "Tendal", "Embutidos", "Industrializados"};
// Index 0 is left empty so that company numbers 1 and 2 index the unit name directly.
const char* const kUnitNames[] = {"", "Norte", "Sul"};
}  // namespace

// A type not in the list falls back to index 0, the same index as 'D'.
int DemoCatalog::typeIndex(char processType) {
  for (int i = 0; i < 5; ++i) {
    if (kProcessTypes[i] == processType) return i;
  }
  return 0;
}

// The pointers point into `products`, so they stay valid only while that vector is not resized.
std::vector<const DemoProduct*> DemoCatalog::productsOf(int family) const {
  std::vector<const DemoProduct*> found;
  for (const DemoProduct& product : products) {
    if (product.family == family) found.push_back(&product);
  }
  return found;
}

DemoCatalog seedCatalog(sqlite3* db, const QDate& today) {
  DemoCatalog catalog;
  catalog.today = today;
  catalog.users = {"PLANEJADOR", "SUPERVISOR", "OPERADOR"};
  seedCompaniesAndPeople(db, catalog);
  seedProducts(db, catalog);
  seedPartners(db, catalog);
  return catalog;
}

void seedCompaniesAndPeople(sqlite3* db, DemoCatalog& catalog) {
  // Each `BulkInsert` prepares its statement once and reuses it for both companies.
  BulkInsert empresa(db, "ZELTA_FIS.EMPRESA", {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "NOME_FANTASIA", "UF", "SIF"});
  BulkInsert almoxarifado(db, "ZELTA_MAT.ALMOXARIFADO", {"CODIGO_ALMOXARIFADO", "NOME", "CODIGO_EMPRESA"});
  // The values further down are bound positionally in the order of this column list.
  BulkInsert parametros(db, "ZELTA_PCP.PARAMETROS",
                        {"CODIGO_EMPRESA", "FINALIZA_ORDEM_AUTOMATICO", "USA_ORDEM_PRODUCAO_GENERICA",
                         "FILTRAR_ORDEM_VENDA_LINHA", "LOCALIZA_MATERIA_PRIMA_DESOSSA", "DIAS_LIMITE_PROD_RETROATIVA",
                         "UTILIZA_PRODUCAO_ENCOMENDA", "RELACIONA_RECEPCAO_COM_OP", "EXIGE_PRODUTO_MATERIA_PRIMA_OP",
                         "IMPRIME_LOTE_ABATE_TESTEIRA", "CONTROLA_PRODUCAO_TERMINAL", "CERTIFICADO_RECEPCAO_ETIQUETA",
                         "LOTE_PRODUCAO", "PERCENTUAL_VARIACAO_PESO", "INFORMAR_LAYOUT_REPROCESSO",
                         "EXIBIR_FATOR_FICHA", "ID_LAYOUT_EXP", "CODIGO_MATERIAL"});
  BulkInsert pec(db, "ZELTA_PEC.PARAMETROS",
                 {"CODIGO_EMPRESA", "HABILITADO_UE", "HORA_INICIO_ABATE", "LIMITE_HORAS_INICIO_ABATE",
                  "QUANTIDADE_CABECA_ABATE_HORA"});
  BulkInsert materiais(db, "ZELTA_MAT.PARAMETRO_MATERIAIS", {"CODIGO_EMPRESA", "UTILIZA_NORMATIVA_BRC"});
  BulkInsert exportacao(db, "ZELTA_VEN.PARAMETRO_EXPORTACAO", {"CODIGO_EMPRESA", "DISTRIBUI_PRODUCAO_ENCOMENDADA"});
  // Gives cost objects 11 and 12 for company 1 and 21 and 22 for company 2; line rows and employee
  // rows below refer to c*10+1.
  BulkInsert objeto(db, "ZELTA_GER.OBJETO_CUSTO", {"CODIGO_OBJETO_CUSTO", "DESCRICAO", "ATIVO", "CODIGO_EMPRESA"});
  // Gives accounts 1001, 1002, 2001 and 2002. Only c*1000+1 is linked to cost object c*10+1, and
  // lines use that account for consumption.
  BulkInsert conta(db, "ZELTA_FIS.CONTA_CONTABIL",
                   {"CODIGO_CONTA_CONTABIL", "CONTA", "DESCRICAO", "POSSUI_CENTRO_CUSTO", "ATIVA", "CODIGO_EMPRESA"});
  BulkInsert contaObjeto(db, "ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO", {"CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO"});
  for (int c = 1; c <= 2; ++c) {
    const QString unit = QString::fromUtf8(kUnitNames[c]);
    (empresa << c << QStringLiteral("Frigorífico Zelta S.A. - Unidade %1").arg(unit)
             << QStringLiteral("Zelta %1").arg(unit) << (c == 1 ? "MT" : "RS") << (c == 1 ? 1234 : 4321))
        .insert();
    const char* const warehouses[] = {"Produção", "Insumos", "Expedição"};
    // Warehouses 101 to 103 and 201 to 203 are created. Lines use c*100+1 for production and
    // c*100+2 for inputs.
    for (int w = 1; w <= 3; ++w) {
      (almoxarifado << c * 100 + w << QStringLiteral("%1 %2").arg(QString::fromUtf8(warehouses[w - 1]), unit) << c)
          .insert();
    }
    (parametros << c << 0 << (c == 1 ? 1 : 0) << 0 << (c == 1 ? 1 : 0) << 3 << (c == 1 ? 1 : 0) << 0 << 0 << 0
                << (c == 1 ? 1 : 0) << 0 << 1 << 2.0 << 0 << 0 << 1 << "500001")
        .insert();
    (pec << c << (c == 1 ? 1 : 0) << "06:00" << 2.0 << 80.0).insert();
    (materiais << c << (c == 1 ? 1 : 0)).insert();
    (exportacao << c << 0).insert();
    (objeto << c * 10 + 1 << QStringLiteral("Produção %1").arg(unit) << 1 << c).insert();
    (objeto << c * 10 + 2 << QStringLiteral("Manutenção %1").arg(unit) << 1 << c).insert();
    (conta << c * 1000 + 1 << "3.1.01.001" << "Consumo de embalagens" << 1 << 1 << c).insert();
    (conta << c * 1000 + 2 << "3.1.01.002" << "Consumo de ingredientes" << 0 << 1 << c).insert();
    (contaObjeto << c * 1000 + 1 << c * 10 + 1).insert();
  }

  // Movement type 10 is the one line rows name for their requisitions.
  BulkInsert tipoMov(db, "ZELTA_MAT.TIPO_MOVIMENTACAO",
                     {"CODIGO_TIPO_MOVIMENTACAO", "DESCRICAO", "CONTABILIZAR", "CLASSIFICACAO"});
  (tipoMov << 10 << "Requisição para produção" << 1 << "R").insert();
  (tipoMov << 20 << "Reclassificação de produto" << 0 << "R").insert();

  BulkInsert processo(db, "ZELTA_PCP.PROCESSO", {"ID_PROCESSO", "DESCRICAO"});
  const char* const processes[] = {"Moagem", "Mistura", "Embutimento", "Cozimento", "Defumação", "Embalagem"};
  // Process ids run from 1 to 6 in list order; id 6 is the last process in list order, and the
  // stage rows treat it specially.
  for (int p = 1; p <= 6; ++p) (processo << p << processes[p - 1]).insert();

  // Shift 3 runs from 22:00 to 06:00, crossing midnight.
  BulkInsert turno(db, "ZELTA_PCP.TURNO_PRODUCAO", {"ID_TURNO_PRODUCAO", "DESCRICAO", "HORA_INICIO", "HORA_FIM"});
  (turno << 1 << "Manhã" << "06:00" << "14:00").insert();
  (turno << 2 << "Tarde" << "14:00" << "22:00").insert();
  (turno << 3 << "Noite" << "22:00" << "06:00").insert();

  BulkInsert linha(db, "ZELTA_PCP.LINHA_PRODUCAO",
                   {"ID_LINHA_PRODUCAO", "DESCRICAO", "CODIGO_EMPRESA", "ATIVA", "TIPO_PROCESSO",
                    "CODIGO_ALMOXARIFADO_PRODUCAO", "CODIGO_ALMOXARIFADO_INSUMO", "UTILIZA_TURNO_PRODUCAO",
                    "OPERACAO_PRODUCAO", "OPERACAO_REPROCESSO", "OPERACAO_RECLASSIFICACAO", "POSSUI_ETAPAS_PRODUCAO",
                    "DIAS_LIMITE_DATA_ABATE", "DIAS_FUTURO_DATA_ETIQUETA", "PERMITE_FECHAR_OP_ELABORACAO", "PESAGEM",
                    "GERA_REQUISICAO_AUTOMATICA", "CODIGO_OBJETO_CUSTO", "FORMA_ENTRADA_PADRAO",
                    "DATA_PRODUCAO_IGUAL_PROGRAM", "VALIDA_DATA_ENCERRAMENTO_OP", "OBRIGA_ORDEM_RECEBIMENTO_OP",
                    "REABERTURA_PRODUCAO", "LOTE_ABATE_ETIQUETA", "CONTROLAR_INSUMO", "TIPO_MOVIMENTACAO_REQUISICAO",
                    "CODIGO_CONTA_CONTABIL_CONSUMO", "UTILIZA_MIX_CORTE", "GERA_MATERIA_PRIMA_PRODUTO"});
  BulkInsert etapa(db, "ZELTA_PCP.LINHA_PRODUCAO_PROCESSO",
                   {"ID_LINHA_PRODUCAO", "ID_PROCESSO", "SEQUENCIA", "CODIGO_ALMOXARIFADO", "PESAGEM_ENTRADA",
                    "PESAGEM_SAIDA", "AGRUPAR"});
  for (int c = 1; c <= 2; ++c) {
    // k from 0 to 4 gives the five active lines. k = 5 adds a sixth, inactive line of type 'D', so
    // company 2's line ids run from 21 to 26.
    for (int k = 0; k <= 5; ++k) {
      const bool active = k < 5;
      const char type = kProcessTypes[active ? k : 0];
      // The boolean fields depend only on the type, except one that is true only for a type 'I'
      // line in company 1.
      DemoLine line{c * 10 + k + 1, c, type, type == 'E' || type == 'I', type == 'I', type == 'I' && c == 1,
                    type == 'D' || type == 'I', type == 'D', c * 100 + 1, c * 100 + 2, {}};
      // Only 'E' and 'I' lines get stages; for the other types `processes` stays empty and no
      // stage rows are written.
      if (type == 'E') line.processes = {1, 2, 3, 6};
      if (type == 'I') line.processes = {1, 2, 4, 5, 6};
      const QString name = active ? QStringLiteral("%1 %2").arg(QString::fromUtf8(kLineNames[k]),
                                                                 QString::fromUtf8(kUnitNames[c]))
                                  : QStringLiteral("Desossa 2 %1 (desativada)").arg(QString::fromUtf8(kUnitNames[c]));
      (linha << line.id << name << c << (active ? 1 : 0) << QString(QChar::fromLatin1(type))
             << line.productionWarehouse << line.inputWarehouse << (line.shifts ? 1 : 0) << 1
             << (line.reprocess ? 1 : 0) << (line.reclassification ? 1 : 0) << (line.stages ? 1 : 0) << 30 << 5
             << (line.partialClosing ? 1 : 0) << (type == 'D' ? 1 : 0) << 0 << c * 10 + 1
             << (type == 'D' ? "M" : "A") << (type == 'T' ? 1 : 0) << (type == 'D' ? "M" : (type == 'I' ? "I" : "N"))
             << 0 << 7 << (type == 'D' ? 1 : 0) << (type == 'E' || type == 'I' ? 1 : 0) << 10 << c * 1000 + 1
             << 0 << (type == 'E' ? 1 : 0))
          .insert();
      // Sequences start at 1 in list order. For an 'E' line the (process, sequence) pairs are
      // (1,1), (2,2), (3,3) and (6,4). The first stage weighs its input as "A" and later stages as
      // "M"; output weighing is "A" only for process 6.
      int sequence = 0;
      for (int process : line.processes) {
        ++sequence;
        (etapa << line.id << process << sequence << line.productionWarehouse << (sequence == 1 ? "A" : "M")
               << (process == 6 ? "A" : "M") << 1)
            .insert();
      }
      // The inactive line is written to the database but kept out of `catalog.lines`, which
      // therefore holds five lines per company.
      if (active) catalog.lines.push_back(line);
    }
  }

  BulkInsert funcionario(db, "ZELTA_RH.FUNCIONARIO",
                         {"CODIGO_FUNCIONARIO", "NOME", "USERNAME", "CODIGO_EMPRESA", "ENCERRAR_ORDEM_PRODUCAO"});
  (funcionario << 1 << "Paula Planejadora" << "PLANEJADOR" << 1 << 1).insert();
  (funcionario << 2 << "Sérgio Supervisor" << "SUPERVISOR" << 1 << 1).insert();
  (funcionario << 3 << "Otávio Operador" << "OPERADOR" << 2 << 0).insert();
  BulkInsert objetoFuncionario(db, "ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO", {"CODIGO_OBJETO_CUSTO", "CODIGO_FUNCIONARIO"});
  // All three employees are tied to cost object 11; only employees 1 and 3 are tied to 21.
  for (int f = 1; f <= 3; ++f) (objetoFuncionario << 11 << f).insert();
  (objetoFuncionario << 21 << 1).insert();
  (objetoFuncionario << 21 << 3).insert();

  // PLANEJADOR sees both plants, SUPERVISOR the first, OPERADOR the second.
  BulkInsert empresaUsuario(db, "ZELTA.EMPRESA_USUARIO", {"USUARIO", "CODIGO_EMPRESA"});
  BulkInsert usuarioLinha(db, "ZELTA_PCP.USUARIO_LINHA_PRODUCAO", {"ID_LINHA_PRODUCAO", "USUARIO"});
  const struct {
    const char* user;
    int companies[2];
  } access[] = {{"PLANEJADOR", {1, 2}}, {"SUPERVISOR", {1, 0}}, {"OPERADOR", {2, 0}}};
  for (const auto& grant : access) {
    for (int c : grant.companies) {
      // A 0 entry means the user has no second company, so it writes nothing.
      if (c == 0) continue;
      (empresaUsuario << grant.user << c).insert();
      // Each company granted also grants all six of its lines, the inactive one included;
      // PLANEJADOR thus gets twelve line rows.
      for (int k = 1; k <= 6; ++k) (usuarioLinha << c * 10 + k << grant.user).insert();
    }
  }
  // One permission row each for SUPERVISOR and PLANEJADOR; OPERADOR gets none.
  BulkInsert liberacao(db, "ZELTA_PCP.PARAMETRO_USUARIO_LIBERACAO", {"USUARIO", "TIPO_PERMISSAO"});
  (liberacao << "SUPERVISOR" << "A").insert();
  (liberacao << "PLANEJADOR" << "L").insert();

  // A single configuration row, with id 1.
  BulkInsert config(db, "ZELTA.CONFIG_ZELTA",
                    {"ID_CONFIG_ZELTA", "ESTOQUE_ON_LINE", "GERAR_CONSUMO_TEORICO", "ATIVA_LOG_AUDITORIA",
                     "UTILIZA_WF_PRODUCAO", "VERSAO_CONTROLE_ESTOQUE", "ATIVA_CAD_PRODUTO_SUPRIMENTO",
                     "UTILIZA_RENDIMENTO", "PCP_CENTRALIZADO"});
  (config << 1 << 1 << 1 << 1 << 0 << 1 << 0 << 1 << 0).insert();
}

}  // namespace pcp::plantdb::demo
