<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Dataset</name>
    <message>
        <source>%1: &apos;%2&apos; não é um número válido.</source>
        <translation>%1: &apos;%2&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; não é uma data válida.</source>
        <translation>%1: &apos;%2&apos; is not a valid date.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; não é um valor válido.</source>
        <translation>%1: &apos;%2&apos; is not a valid value.</translation>
    </message>
</context>
<context>
    <name>GrupoProcesso</name>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>Operation not allowed! The Process is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>ATTENTION! Process not found or not set up on the Production Line. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Items to produce were already added for Process Group &quot;%1&quot;; only processes of this group may be added. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Raw materials were already added for Process Group &quot;%1&quot;; only processes of this group may be added. Please check.</translation>
    </message>
</context>
<context>
    <name>Interaction</name>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>OrderValues</name>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Ag.Aprovação</source>
        <translation>Aw.Approval</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Programada</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Iniciada</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Finalizada</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reprocessing</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclassification</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Hanging carcasses</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Sausages</translation>
    </message>
    <message>
        <source>Industrializado</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>In Progress</translation>
    </message>
</context>
<context>
    <name>SearchOperator</name>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_Listagem5</name>
    <message>
        <source>Colunas que não couberam na página: %1</source>
        <translation>Columns that did not fit on the page: %1</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Registros:</source>
        <translation>Records:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistency List</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!</source>
        <translation>Attention! There are external processing return items whose Consumption Type was not filled in. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is already ended. Please check!</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivate Production</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>Production cannot be reactivated: only productions ended less than %1 days ago may be reactivated! Check the Production Line settings!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 não está Liberada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 is not Released.</translation>
    </message>
    <message>
        <source>Deseja Encerrar a Ordem de Produção? </source>
        <translation>Do you want to End the Production Order? </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The End Date cannot be Earlier than the Last Production of this Production Order --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The End Date cannot be Different from the Last Production of this Production Order --&gt; </translation>
    </message>
    <message>
        <source>Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg dos produtos destino! Verifique</source>
        <translation>Attention! Items are left to be classified! %1 of the source product was consumed and %2 Kg of the target products were produced! Check</translation>
    </message>
    <message>
        <source>Atenção! O rendimento dos produtos %1 não foi gravado nesta Ordem de Produção. Verifique o cadastro dos grupos de rendimento.</source>
        <translation>Attention! The yield of products %1 was not recorded on this Production Order. Check the yield groups.</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;End Production</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; has not been Ended yet!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; has not been ended yet.</translation>
    </message>
    <message>
        <source>Consumo Insumos</source>
        <translation>Input Consumption</translation>
    </message>
    <message>
        <source>Fechar/Reabri Consumo de Insumos</source>
        <translation>Close/Reopen Input Consumption</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Data Etiqueta / Produção</source>
        <translation>Label / Production Date</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>A Produzir</source>
        <translation>To Produce</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Quantidade Produzida</source>
        <translation>Quantity Produced</translation>
    </message>
    <message>
        <source>Peças Produzidas</source>
        <translation>Pieces Produced</translation>
    </message>
    <message>
        <source>Turno Produção</source>
        <translation>Production Shift</translation>
    </message>
    <message>
        <source>Consumido</source>
        <translation>Consumed</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closing User</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>&quot;Operation not allowed! A weighing is already recorded for this product on this Production Order!</translation>
    </message>
    <message>
        <source>Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!</source>
        <translation>Operation not allowed! The Quantity Produced must be entered before the Pieces Produced!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Turno de Produção!</source>
        <translation>The Production Shift is required!</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Itens Produzidos</source>
        <translation>Items Produced</translation>
    </message>
    <message>
        <source>Matéria-Prima Consumida</source>
        <translation>Raw Material Consumed</translation>
    </message>
    <message>
        <source>Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!</source>
        <translation>Attention! The end date cannot be earlier than the last partial ending!</translation>
    </message>
    <message>
        <source>Operação não permitida! O encerramento anterior não esta fechado.</source>
        <translation>Operation not allowed! The previous ending is not closed.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!</source>
        <translation>Attention! Only the last day of the month may be entered for an In Progress ending!</translation>
    </message>
    <message>
        <source>Atenção! Encerramento já informado para esse mês!</source>
        <translation>Attention! An ending was already entered for that month!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui produção!</source>
        <translation>Attention! This P.O. already has production!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!</source>
        <translation>Attention! This P.O. has a Production Entry moved after the End Date!</translation>
    </message>
    <message>
        <source>Atenção! Já possui um encerramento posterior!</source>
        <translation>Attention! There is a later ending!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui um fechamento parcial!</source>
        <translation>Attention! This P.O. already has a partial closing!</translation>
    </message>
    <message>
        <source>Atenção! Já foi finalizado os Consumos de Insumos!</source>
        <translation>Attention! The Input Consumption was already finalised!</translation>
    </message>
    <message>
        <source>Atenção! O custo já foi fechado para este período!</source>
        <translation>Attention! The cost is already closed for this period!</translation>
    </message>
    <message>
        <source>Atenção! Já foi fechado os Consumos de Insumos!</source>
        <translation>Attention! The Input Consumption was already closed!</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncomenda</name>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduled Date</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Detalhes Produção Encomenda</source>
        <translation>Customer Order Production Details</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Save report as PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TabItensProduzir</name>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>ATTENTION! The Counter Mark is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>ATTENTION! The production priority is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto &quot;%1&quot; com a prioridade &quot;%2&quot; cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation>ATTENTION! A product &quot;%1&quot; with priority &quot;%2&quot; already exists in this production order. Please check.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Minimum pieces not entered on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Maximum pieces not entered on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Minimum Weight Limit not entered on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Maximum Weight Limit not entered on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Label Date! The date must be on or after the Slaughter Date.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Production Date! The date must be on or after the Slaughter Date.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>Attention! Pallet labels cannot be printed on a Production Line with Slaughter Lot Control active!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>Attention! Pallet Label is ticked but no production quantity was entered!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>Attention! Automatic Addressing is ticked but no Address was entered!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>Attention! An Address was entered but Automatic Addressing is not ticked!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>ATTENTION! The address cannot be used because it is blocked for the Reason: &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>The Label Date cannot be more than ( %1) days after the Production Date, as set on the Production Line. Please check! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba &quot;Layout Etiquetas&quot;</source>
        <translation>Attention! Enter the Language on the &quot;Label Layouts&quot; tab</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source> Operação não permitida!<byte value="xd"/>É necessário cadastrar o idioma %1 no cadastro de produtos.</source>
        <translation> Operation not allowed!</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (%1)<byte value="xd"/>Acesse os cadastros de &quot;Ordem de Venda&quot; e &quot;Distribuição de Produção de Venda&quot; para poder continuar.</source>
        <translation>There is no Production Distribution registered for company (%1)</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir informada(%2)</source>
        <translation>The quantity distributed in the Sales Order (%1) is less than the quantity to produce entered(%2)</translation>
    </message>
    <message>
        <source>Ordem Venda (%1) está utilizando o Pré-Pagamento como &quot;Produção&quot; e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>Sales Order (%1) uses Pre-Payment as &quot;Production&quot; and has no advance payment order linked!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como &quot;Produção&quot; e o valor referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! Valor Adiantamento Calculado R$%2 Valor Adiantamento Pago R$%3</source>
        <translation>The destination Sales Order uses Pre-Payment as &quot;Production&quot; and the advance paid does not match the %1% of the payment terms! Advance Calculated R$%2 Advance Paid R$%3</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado na contra marca! </source>
        <translation>Attention! The sum of the Items to Produce %1 %2 cannot exceed the %3 %2 given on the counter mark! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>Attention! The item product differs from the counter mark product! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>Attention! The item Sales Order differs from the counter mark one! </translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!<byte value="xd"/>Programado: %1 A Programar: %2</source>
        <translation>The quantity to produce exceeded the quantity scheduled for this Sales Order!</translation>
    </message>
    <message>
        <source>Não é possível alterar a &quot;Ordem de Venda&quot;, pois já existem itens Produzidos !!!</source>
        <translation>The &quot;Sales Order&quot; cannot be changed: items were already Produced!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Product not registered. Enter a product for the production order.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: <byte value="xd"/>
Verifique o cadastro de produtos.</source>
        <translation>Operation not allowed. This product is blocked: </translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Attention: Quantity to produce is less than the Quantity produced! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not in this sales order!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Venda Expedida.</source>
        <translation>Operation not Allowed!</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Produção&quot;.</source>
        <translation>Lot not allowed! Use lots of the &quot;Production&quot; kind.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reprocesso&quot;.</source>
        <translation>Lot not allowed! Use lots of the &quot;Reprocessing&quot; kind.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reclassificação&quot;.</source>
        <translation>Lot not allowed! Use lots of the &quot;Reclassification&quot; kind.</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>The Logistics Code field only takes the values 0 to 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Imprime data abate na saída da produção para ordens de reprocesso&quot; , pois existem  %1 peças produzidas.</source>
        <translation>The setting &quot;Print slaughter date at production exit for reprocessing orders&quot; cannot be changed: %1 pieces were produced.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>
Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>Operation not allowed!<byte value="xd"/>
Enter a production date on or after %1 (schedule date minus %2 days)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>Attention! Default Head Label Layout not entered! </translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Pallet Label Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação &quot;Agrupada por Lote&quot;. Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>Attention! This product is set up for &quot;Grouped by Lot&quot; movements. Pallet labels must be ticked in the additional parameters. Please check!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>The Secondary Head Layout cannot be entered without the Default Head Layout! Please check! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>The Secondary Head Layout cannot be the Default Head Layout! Please check! </translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 não possui nenhum item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Product %1 - %2 has no item set up as &quot;Raw Material&quot; in its Technical Sheet. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 possui mais de um item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Product %1 - %2 has more than one item set up as &quot;Raw Material&quot; in its Technical Sheet. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Production Line is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Process is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>Operation not allowed! The Destination Process is not set up for Automatic Entry. Please check.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>Operation not Allowed! This P.O. is Active in Production Control.</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>Product %1 belongs to an export line: the Sales Order is required for production!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Customer order not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (%1). Por favor verifique.</source>
        <translation>ATTENTION! The quantity to produce cannot exceed the quantity ordered (%1). Please check.</translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>For this Sales Order Destination the quantity to produce must be given in KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>Attention! The Quantity to Produce cannot exceed the Sales Order Destination quantity!</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba &quot;Matéria Prima&quot;</source>
        <translation>Attention! This P.O. requires a Slaughter Lot on the &quot;Raw Material&quot; tab</translation>
    </message>
    <message>
        <source><byte value="xd"/>Deseja informar Lote Abate para a Matéria-Prima %1-%2 ?</source>
        <translation><byte value="xd"/>Do you want to enter the Slaughter Lot for Raw Material %1-%2?</translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>This Production line needs the Raw Material first</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>Select the item(s) to delete!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> Deletion not allowed: item already produced!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> Deletion not allowed: internal labels were printed!</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> Some items were not deleted because they are already produced!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: %1</source>
        <translation>Updating the tare of the selected items failed. Error: %1</translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>Box Tare change finished!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>Attention! Only the Shifts given on the Production Order can be changed.</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Edit Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Imprime Etiqueta</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Change Box Tare</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Consulta Itens</source>
        <translation>View Items</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>pcp::copy::CopyDialog</name>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Production Line does not exist or is inactive</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Production Date! The Date must be on or after the Slaughter Date.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>
Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>Operation not allowed!<byte value="xd"/>
Enter a production date on or after %1 (schedule date minus %2 days)</translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>Invalid production order!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATTENTION: The schedule date is required!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais de um item do mesmo.<byte value="xd"/>Abaixo segue relação dos produtos: <byte value="xd"/></source>
        <translation>ATTENTION: This production order has product(s) that will not be copied because they appear in more than one item.<byte value="xd"/>The products are listed below: <byte value="xd"/></translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!<byte value="xd"/>Abaixo segue relação dos produtos: <byte value="xd"/></source>
        <translation>ATTENTION: This Production Order cannot be copied: problems with the yield family registration!<byte value="xd"/>The products are listed below: <byte value="xd"/></translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!<byte value="xd"/>Abaixo segue relação dos produtos: <byte value="xd"/></source>
        <translation>ATTENTION: This production order has product(s) that will not be copied! Product(s) not registered for the yield family!<byte value="xd"/>The products are listed below: <byte value="xd"/></translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>No Production Order was selected to be copied! Please check!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção %1 ?</source>
        <translation>Copy production order(s) %1?</translation>
    </message>
</context>
<context>
    <name>pcp::copy::CopyDialogView</name>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copy Production Order...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Source Production Order</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Label Date</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copy Raw Material</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>More than one Copy</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Pesquisar (F3)</source>
        <translation>Search (F3)</translation>
    </message>
</context>
<context>
    <name>pcp::detail</name>
    <message>
        <source>Mix Corte </source>
        <translation>Cut Mix </translation>
    </message>
    <message>
        <source>I&amp;tens a Produzir</source>
        <translation>I&amp;tems to Produce</translation>
    </message>
    <message>
        <source>&amp;Matéria-Prima</source>
        <translation>Raw &amp;Materials</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>Esc&amp;ala Abate</source>
        <translation>Sl&amp;aughter Schedule</translation>
    </message>
    <message>
        <source>&amp;Outros Insumos</source>
        <translation>&amp;Other Inputs</translation>
    </message>
    <message>
        <source>Outros Insumos (Prod. Conjunta)</source>
        <translation>Other Inputs (Joint Prod.)</translation>
    </message>
    <message>
        <source>Fe&amp;chamento</source>
        <translation>&amp;Closing</translation>
    </message>
    <message>
        <source>Beneficiamento Externo</source>
        <translation>External Processing</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
</context>
<context>
    <name>pcp::detail::OrderDetailForm</name>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Production End</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivate Production</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;End Production</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Return Order to Data Entry</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release Order</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Release the order to production</translation>
    </message>
    <message>
        <source>Deseja Fechar a Ordem de Produção %1 ?</source>
        <translation>Do you want to close production order %1?</translation>
    </message>
    <message>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Ordem de Produção %1 ?</source>
        <translation>Do you want to reopen production order %1?</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla</source>
        <translation>Invalid operation! Delete the items to produce to look up a family</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!</source>
        <translation>Attention! Yield family not registered in the system, or it does not belong to the production line&apos;s process type!</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>Attention! Yield family inactive in the system!</translation>
    </message>
    <message>
        <source>Linha desativada!</source>
        <translation>Line deactivated!</translation>
    </message>
    <message>
        <source>Linha não Cadastrada no  Sistema!</source>
        <translation>Line not registered in the system!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Receiving order not registered or it does not belong to the production order&apos;s company!</translation>
    </message>
</context>
<context>
    <name>pcp::detail::OrderDetailView</name>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Production Scheduling Details</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data de Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Product Receipt</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Production End</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>%1o.</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Slaughter batch required on produced labels</translation>
    </message>
    <message>
        <source>&amp;Pausar</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Encerrar Produção</source>
        <translation>End Production</translation>
    </message>
</context>
<context>
    <name>pcp::editors::ApprovalDialog</name>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match!</translation>
    </message>
</context>
<context>
    <name>pcp::editors::ApprovalDialogView</name>
    <message>
        <source>Permissão Usuário</source>
        <translation>User Permission</translation>
    </message>
</context>
<context>
    <name>pcp::editors::ClosingDateDialog</name>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>A closing date must be given for the production order!</translation>
    </message>
</context>
<context>
    <name>pcp::editors::ClosingDateDialogView</name>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Production Order Closing Date</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Date of this order&apos;s last production movement</translation>
    </message>
</context>
<context>
    <name>pcp::editors::InputsWithoutStockDialog</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UOM</translation>
    </message>
    <message>
        <source>Requisitado</source>
        <translation>Requested</translation>
    </message>
    <message>
        <source>Estoque (Hoje)</source>
        <translation>Stock (Today)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>pcp::editors::InputsWithoutStockDialogView</name>
    <message>
        <source>Insumos Sem Estoque</source>
        <translation>Inputs Without Stock</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Exportar Dados para o Excel</source>
        <translation>Export data to Excel</translation>
    </message>
</context>
<context>
    <name>pcp::editors::PartialClosingDialog</name>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>Close the production order?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>Delete the closing?</translation>
    </message>
</context>
<context>
    <name>pcp::editors::PartialClosingDialogView</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Cost Closing Date</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Cost Closing User</translation>
    </message>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Production Order Scheduling - Closing</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>In Progress</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Closings</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Deletes item</translation>
    </message>
</context>
<context>
    <name>pcp::editors::item::ItemEditorForm</name>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Process not found. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>Attention! Cold room not found or not of the connected company. Please check!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>Cold room code not registered in the system!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>Attention! Enter a cold room!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>Attention! The cold room must be entered!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1 configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation>Location not registered in the system, not in the production warehouse %1 set on the production line, or not active! Please check!</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>Do you want to update the Traceability field?</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>Product %1 belongs to an export line: the sales order must be entered for production!</translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not in this sales order!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Venda Expedida.</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>The sales order must be entered! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>The product must be entered! </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo Produto!</source>
        <translation>Attention! The Product field must be entered!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Customer order not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.</source>
        <translation>ATTENTION! The customer order has no quantity left to produce for this product. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>Operation not allowed! </translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>Product not registered for the yield family! Check the product or line record.</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: %1</source>
        <translation>No line origin registered for line: %1</translation>
    </message>
</context>
<context>
    <name>pcp::editors::item::ItemEditorView</name>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Production Order Items</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Production Priority</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Quantity to Produce</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Customer Order</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Label Registration</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Logistics Code</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Label  Date</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Counter Mark</translation>
    </message>
    <message>
        <source>Formato Data</source>
        <translation>Date Format</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Shelf-life Days</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Dias Congelamento</source>
        <translation>Freezing Days</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Deboning Traceability Factor</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Minimum Weight</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Maximum Weight</translation>
    </message>
    <message>
        <source>Peças Mínimo</source>
        <translation>Minimum Pieces</translation>
    </message>
    <message>
        <source>Peças Máximo</source>
        <translation>Maximum Pieces</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Tertiary</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold Room</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Destination Production Line</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Destination Process</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Boxes Produced</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilograms Produced</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Print Traceability</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Print Production Date</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Print Expiry</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Print the slaughter date at production exit for reprocessing orders</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Assign Location Automatically</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generate automatic consumption in another production order</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Separate pallet for simultaneous production</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Print pallet label</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Change Tare</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Standard Tare</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Add Counter Mark</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Additional Parameters</translation>
    </message>
</context>
<context>
    <name>pcp::editors::mother::MotherOrderForm</name>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Qtde Consumida</source>
        <translation>Qty Consumed</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Skip Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Skip Label Reading</translation>
    </message>
    <message>
        <source>Descrição Lote</source>
        <translation>Lot Description</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Reception Code</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Farmer</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Expected Start</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>Qtde Produzida</source>
        <translation>Qty Produced</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned Consumption</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Theoretical Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual Consumption</translation>
    </message>
    <message>
        <source>Permite Alteração</source>
        <translation>Changes Allowed</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>É necessário informar a data de programação!</source>
        <translation>The schedule date is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>The Family is required!</translation>
    </message>
    <message>
        <source>Registro alterado ou excluído por outro usuário.</source>
        <translation>Record changed or deleted by another user.</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>Delete the selected record?</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>Attention! Yield family not registered in the System!</translation>
    </message>
</context>
<context>
    <name>pcp::editors::mother::MotherOrderView</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Parent Production Order</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Parent Order</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created On</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closed By</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Remove Item</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>Related POs</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Slaughter Schedule</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Items to Produce</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Other Inputs</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Cabeças:</source>
        <translation>Heads:</translation>
    </message>
</context>
<context>
    <name>pcp::framework::BrowseForm</name>
    <message>
        <source>Listagem %1</source>
        <translation>%1 listing</translation>
    </message>
</context>
<context>
    <name>pcp::framework::BrowseView</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the verification report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Filtro ativo: a lista mostra só as linhas dos critérios. Para remover, abra &quot;Filtro&quot; (Ctrl+F), exclua os critérios e confirme.</source>
        <translation>Filter active: the list shows only the rows that match the criteria. To remove it, open &quot;Filter&quot; (Ctrl+F), delete the criteria and confirm.</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DetailForm</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Do you want to save the record?</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DetailView</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>pcp::framework::FiltroGlobal2View</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>CONTENDO</source>
        <translation>CONTAINS</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>NOT EQUAL</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>BETWEEN</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>ENDS WITH</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>EQUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>STARTS WITH</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>GREATER</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>GREATER OR EQUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>LESS</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>LESS OR EQUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>EMPTY</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
</context>
<context>
    <name>pcp::framework::LoginView</name>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>pcp::framework::SearchDialogBase</name>
    <message>
        <source>Valor inválido para a coluna &quot;%1&quot;.</source>
        <translation>Invalid value for column &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pcp::framework::SearchView</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lowercase</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>pcp::framework::report::PreviewView</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal size</translation>
    </message>
</context>
<context>
    <name>pcp::integration::WebhookWaitDialog</name>
    <message>
        <source>Integração</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>Enviando documento ao serviço de integração...</source>
        <translation>Sending the document to the integration service...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::CustomerOrderProduction</name>
    <message>
        <source>Entrega</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduled Date</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>% Produto</source>
        <translation>% Product</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes</source>
        <translation>Attention! Products of different yield families may not be selected together</translation>
    </message>
    <message>
        <source>Selecione pelo menos um item para programar na OP.</source>
        <translation>Select at least one item to schedule into the PO.</translation>
    </message>
    <message>
        <source>Atenção! Pedido %1 está com produção incompleta. Confirma a Liberação para Expedição ?</source>
        <translation>Attention! Order %1 has incomplete production. Release it for shipping?</translation>
    </message>
    <message>
        <source>Pedido(s) %1 liberado(s) para expedição com sucesso!</source>
        <translation>Order(s) %1 released for shipping successfully!</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::OrderClosing</name>
    <message>
        <source>A Ordem de Produção %1 não está mais na lista.</source>
        <translation>Production order %1 is no longer in the list.</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção </source>
        <translation>Attention! Production order(s) </translation>
    </message>
    <message>
        <source> já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation> already cost-closed. Please check!</translation>
    </message>
    <message>
        <source> já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> already closed. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>Attention! Select at least one order to close!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>Close the production order(s)? </translation>
    </message>
    <message>
        <source> não esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> not closed. Please check!</translation>
    </message>
    <message>
        <source> selecionadas já estão fechadas. Por favor, verifique!</source>
        <translation> selected are already cost-closed. Please check!</translation>
    </message>
    <message>
        <source> selecionadas já estão abertas. Por favor, verifique!</source>
        <translation> selected are already open. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Fechar!</source>
        <translation>Attention! Select at least one order to cost-close!</translation>
    </message>
    <message>
        <source>Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>Cost-close the selected production order(s)?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>Reopen the selected production order(s)?</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>Attention! Only one order&apos;s input consumption can be finalised at a time!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>Attention! Production order &gt;&gt; %1 &lt;&lt; has not been closed yet!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production order &gt;&gt; %1 &lt;&lt; is cost-closed.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>Attention! Production order &gt;&gt; %1 &lt;&lt; has not been closed yet.</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>The production order cannot be reopened because the cost of %1 was closed. Contact the cost department!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>The production order cannot be cost-closed because the cost of %1 was closed. Contact the cost department!</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>Production cannot be reopened: only productions closed less than %1 days ago may be. Check the production line settings!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está fechada. Por favor, verifique!</source>
        <translation>Operation not allowed! Production order &gt;&gt; %1 &lt;&lt; is already cost-closed. Please check!</translation>
    </message>
    <message>
        <source>É Necessário Encerrar a Ordem de Produção!</source>
        <translation>The production order must be closed first!</translation>
    </message>
    <message>
        <source>Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!</source>
        <translation>Some consumed inputs have no stock available! Please check!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
    <message>
        <source>Integração de webhooks indisponível.</source>
        <translation>Webhook integration unavailable.</translation>
    </message>
    <message>
        <source>O serviço de integração pode ter mantido o documento da Ordem de Produção %1: %2</source>
        <translation>The integration service may have kept the document of production order %1: %2</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation>Operation not allowed! Production order &gt;&gt; %1 &lt;&lt; is already closed. Please check!</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The closing date cannot be earlier than this production order&apos;s last production --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The closing date must be this production order&apos;s last production --&gt; </translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>This production order cannot be closed or reactivated! The employee lacks the permission; check the employee record.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>This production order cannot be closed or reactivated!</translation>
    </message>
    <message>
        <source>O.P %1 aguardando aprovação!</source>
        <translation>Order %1 awaiting approval!</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>The consumption entry must be reopened first!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>ATTENTION! Operation not allowed! Samples still to collect; check the separation lots</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivate Production</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Close Production</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não existe mais.</source>
        <translation>Production order %1 no longer exists.</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::OrderCommands</name>
    <message>
        <source>Deseja excluir a OP Mãe %1?</source>
        <translation>Do you want to delete parent order %1?</translation>
    </message>
    <message>
        <source>Atenção! <byte value="xd"/><byte value="xd"/>Selecione uma OP Válida...</source>
        <translation>Attention! <byte value="xd"/><byte value="xd"/>Select a valid order...</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::OrderSaveRules</name>
    <message>
        <source>ATENÇÃO: É necessário informar a família !</source>
        <translation>ATTENTION: The family must be entered!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATTENTION: The scheduling date must be entered!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A linha de produção informada está desativada !</source>
        <translation>ATTENTION: The production line entered is deactivated!</translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Obrigatório Lote Abate nas Etiquetas produzidas&quot;, existem Lotes de Abate informados na aba &quot;Pesagem Matéria-Prima&quot;</source>
        <translation>Changing the parameter &quot;Slaughter batch required on produced labels&quot; is not allowed, there are slaughter batches entered on the &quot;Raw Material Weighing&quot; tab</translation>
    </message>
    <message>
        <source>ATENÇÃO: A entidade terceira informada não está cadastrada !</source>
        <translation>ATTENTION: The third party entered is not registered!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Receipt not registered or it does not belong to the production order&apos;s company!</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::OrderSheet</name>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Programação Produção</source>
        <translation>Production Schedule</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>Linha Abate</source>
        <translation>Slaughter Line</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Leftover</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Skip Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Skip Reading</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produtos a Produzir</source>
        <translation>Products to Produce</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Ref. Cliente</source>
        <translation>Customer Ref.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Label Date</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Shelf Life</translation>
    </message>
    <message>
        <source>Estimativa</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Linha Produção:</source>
        <translation>Production Line:</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Production Order:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Data Programação:</source>
        <translation>Scheduled Date:</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::ReleaseApproval</name>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>ATTENTION! Enter the user and password correctly!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>User not allowed to disable the scheduling!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>User not allowed to release the scheduling!</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::SchedulingCommands</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>&amp;Fechar Parcial</source>
        <translation>Partial &amp;Close</translation>
    </message>
    <message>
        <source>&amp;Reabrir Parcial</source>
        <translation>Partial &amp;Reopen</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::SchedulingScreen</name>
    <message>
        <source>Uma OP Mãe não é excluída como ordem de produção.</source>
        <translation>A parent order is not deleted as a production order.</translation>
    </message>
    <message>
        <source>A OP Mãe só é excluída dentro de uma transação.</source>
        <translation>A parent order is only deleted inside a transaction.</translation>
    </message>
    <message>
        <source>Uma OP Mãe não é gravada como ordem de produção.</source>
        <translation>A parent order is not saved as a production order.</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release Order</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>New &amp;Parent Order</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generate Consumption</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Parent Order</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Peso Médio</source>
        <translation>Average Weight</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>OP Mãe: </source>
        <translation>Parent Order: </translation>
    </message>
    <message>
        <source>OP: </source>
        <translation>Order: </translation>
    </message>
    <message>
        <source>Processo: </source>
        <translation>Process: </translation>
    </message>
    <message>
        <source>Possui</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::SchedulingView</name>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Produção por encomenda</source>
        <translation>Make to Order</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Copiar uma O.P.</source>
        <translation>Copy an order</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finish Input Consumption</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Production Control</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Parent Order</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tamanho do texto do planejamento (Ctrl + roda do mouse)</source>
        <translation>Planner text size (Ctrl + mouse wheel)</translation>
    </message>
    <message>
        <source>OP Mãe: %1
Família: %2</source>
        <translation>Parent order: %1
Family: %2</translation>
    </message>
    <message>
        <source>O.P.: %1
Família: %2
Quantidade: %3
Situação: %4</source>
        <translation>Order: %1
Family: %2
Quantity: %3
Situation: %4</translation>
    </message>
    <message>
        <source>Não liberada</source>
        <translation>Not released</translation>
    </message>
    <message>
        <source>Liberada: Ativa</source>
        <translation>Released: Active</translation>
    </message>
    <message>
        <source>Liberada: Concluída</source>
        <translation>Released: Completed</translation>
    </message>
    <message>
        <source>Liberada: Pausa</source>
        <translation>Released: Paused</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Processada</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>Ordens:</source>
        <translation>Orders:</translation>
    </message>
    <message>
        <source>Marcadas:</source>
        <translation>Ticked:</translation>
    </message>
    <message>
        <source>a Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>Em Produção</source>
        <translation>In Production</translation>
    </message>
    <message>
        <source>Liberar Expedição</source>
        <translation>Release for Shipping</translation>
    </message>
    <message>
        <source>Família / Produto</source>
        <translation>Family / Product</translation>
    </message>
    <message>
        <source>Programar</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Programar encomenda na OP</source>
        <translation>Schedule customer order into the PO</translation>
    </message>
    <message>
        <source>Liberar</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Liberar Pedidos para Expedição</source>
        <translation>Release Orders for Shipping</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Programado:</source>
        <translation>Planned:</translation>
    </message>
    <message>
        <source>Produzido:</source>
        <translation>Produced:</translation>
    </message>
    <message>
        <source>Máx.:</source>
        <translation>Max.:</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::widgets::MonthPlanner</name>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
</context>
</TS>
