<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Dataset</name>
    <message>
        <source>%1: &apos;%2&apos; não é um número válido.</source>
        <translation>%1: &apos;%2&apos; no es un número válido.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; não é uma data válida.</source>
        <translation>%1: &apos;%2&apos; no es una fecha válida.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; não é um valor válido.</source>
        <translation>%1: &apos;%2&apos; no es un valor válido.</translation>
    </message>
</context>
<context>
    <name>GrupoProcesso</name>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el Proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado o no configurado en la Línea de Producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya se incluyeron ítems a producir para el Grupo de Proceso &quot;%1&quot;; solo se permite incluir procesos de este grupo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya se incluyeron materias primas para el Grupo de Proceso &quot;%1&quot;; solo se permite incluir procesos de este grupo. Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>Interaction</name>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>OrderValues</name>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ag.Aprovação</source>
        <translation>Esp.Aprobación</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Programada</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Iniciada</source>
        <translation>Iniciada</translation>
    </message>
    <message>
        <source>Finalizada</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reproceso</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclasificación</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deshuesado</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Embutidos</translation>
    </message>
    <message>
        <source>Industrializado</source>
        <translation>Industrializado</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>En Elaboración</translation>
    </message>
</context>
<context>
    <name>SearchOperator</name>
    <message>
        <source>Iniciado</source>
        <translation>Empieza con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_Listagem5</name>
    <message>
        <source>Colunas que não couberam na página: %1</source>
        <translation>Columnas que no cupieron en la página: %1</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Registros:</source>
        <translation>Registros:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!</source>
        <translation>¡Atención! Hay ítem(s) de retorno de procesamiento externo sin el Tipo de Consumo informado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; ya está finalizada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivar Producción</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>¡No es posible Reactivar la Producción, pues solo se permite reactivar producciones finalizadas hace menos de %1 días! ¡Verifique el registro de la Línea de Producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 não está Liberada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 no está Liberada.</translation>
    </message>
    <message>
        <source>Deseja Encerrar a Ordem de Produção? </source>
        <translation>¿Desea Finalizar la Orden de Producción? </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La Fecha de Finalización no puede ser Anterior a la Última Producción de esta Orden de Producción --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La Fecha de Finalización no puede ser Diferente de la Última Producción de esta Orden de Producción --&gt; </translation>
    </message>
    <message>
        <source>Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg dos produtos destino! Verifique</source>
        <translation>¡Atención! ¡Faltan ítems por clasificar! Se consumió %1 del producto origen y se generaron %2 Kg de los productos destino! Verifique</translation>
    </message>
    <message>
        <source>Atenção! O rendimento dos produtos %1 não foi gravado nesta Ordem de Produção. Verifique o cadastro dos grupos de rendimento.</source>
        <translation>¡Atención! El rendimiento de los productos %1 no fue grabado en esta Orden de Producción. Verifique el registro de los grupos de rendimiento.</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Finalizar Producción</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>¡Atención! ¡La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue Finalizada!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>¡Atención! La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue finalizada.</translation>
    </message>
    <message>
        <source>Consumo Insumos</source>
        <translation>Consumo Insumos</translation>
    </message>
    <message>
        <source>Fechar/Reabri Consumo de Insumos</source>
        <translation>Cerrar/Reabrir Consumo de Insumos</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Data Etiqueta / Produção</source>
        <translation>Fecha Etiqueta / Producción</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>A Produzir</source>
        <translation>A Producir</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Quantidade Produzida</source>
        <translation>Cantidad Producida</translation>
    </message>
    <message>
        <source>Peças Produzidas</source>
        <translation>Piezas Producidas</translation>
    </message>
    <message>
        <source>Turno Produção</source>
        <translation>Turno Producción</translation>
    </message>
    <message>
        <source>Consumido</source>
        <translation>Consumido</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>&quot;¡Operación no permitida! ¡Ya existe pesaje registrado para este producto en esta Orden de Producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!</source>
        <translation>¡Operación no permitida! ¡Antes de informar las Piezas Producidas se debe informar la Cantidad Producida!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Turno de Produção!</source>
        <translation>¡Es obligatorio informar el Turno de Producción!</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Itens Produzidos</source>
        <translation>Ítems Producidos</translation>
    </message>
    <message>
        <source>Matéria-Prima Consumida</source>
        <translation>Materia Prima Consumida</translation>
    </message>
    <message>
        <source>Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!</source>
        <translation>¡Atención! ¡La Fecha de finalización no puede ser anterior a la última finalización parcial!</translation>
    </message>
    <message>
        <source>Operação não permitida! O encerramento anterior não esta fechado.</source>
        <translation>¡Operación no permitida! La finalización anterior no está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!</source>
        <translation>¡Atención! ¡Solo se permite informar el último día del mes para una finalización en Elaboración!</translation>
    </message>
    <message>
        <source>Atenção! Encerramento já informado para esse mês!</source>
        <translation>¡Atención! ¡Finalización ya informada para ese mes!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui produção!</source>
        <translation>¡Atención! ¡Esta O.P. ya tiene producción!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!</source>
        <translation>¡Atención! ¡Esta O.P. tiene Entrada de Producción con Fecha de Movimiento posterior a la Fecha de Finalización!</translation>
    </message>
    <message>
        <source>Atenção! Já possui um encerramento posterior!</source>
        <translation>¡Atención! ¡Ya existe una finalización posterior!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui um fechamento parcial!</source>
        <translation>¡Atención! ¡Esta O.P. ya tiene un cierre parcial!</translation>
    </message>
    <message>
        <source>Atenção! Já foi finalizado os Consumos de Insumos!</source>
        <translation>¡Atención! ¡Los Consumos de Insumos ya fueron finalizados!</translation>
    </message>
    <message>
        <source>Atenção! O custo já foi fechado para este período!</source>
        <translation>¡Atención! ¡El costo ya fue cerrado para este período!</translation>
    </message>
    <message>
        <source>Atenção! Já foi fechado os Consumos de Insumos!</source>
        <translation>¡Atención! ¡Los Consumos de Insumos ya fueron cerrados!</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncomenda</name>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Detalhes Produção Encomenda</source>
        <translation>Detalles Producción Encargo</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Guardar informe en PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TabItensProduzir</name>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la Contramarca. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la prioridad de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto &quot;%1&quot; com a prioridade &quot;%2&quot; cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe un producto &quot;%1&quot; con la prioridad &quot;%2&quot; registrado para esta orden de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad mínima de piezas no informada en la pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad máxima de piezas no informada en la pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite de Peso Mínimo no informado en la pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite de Peso Máximo no informado en la pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Etiqueta inválida! La fecha debe ser igual o posterior a la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Producción inválida! La fecha debe ser igual o posterior a la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>¡Atención! No es posible imprimir etiqueta de Pallet en una Línea de Producción con el Control de Lote de Faena activo.</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>¡Atención! Se marcó generar Etiqueta de Pallet pero no se informó la cantidad de producción.</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>¡Atención! Se marcó Ubicar Automáticamente pero no se informó la Ubicación.</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>¡Atención! Se informó la Ubicación pero no se marcó Ubicar Automáticamente.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>¡ATENCIÓN! La ubicación no puede usarse porque está bloqueada por el Motivo: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>La Fecha de Etiqueta no puede superar en más de ( %1) días la Fecha de Producción, según lo configurado en la Línea de Producción. ¡Verifique! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba &quot;Layout Etiquetas&quot;</source>
        <translation>¡Atención! Informe el Idioma en la pestaña &quot;Diseño de Etiquetas&quot;</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source> Operação não permitida!<byte value="xd"/>É necessário cadastrar o idioma %1 no cadastro de produtos.</source>
        <translation> ¡Operación no permitida!</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (%1)<byte value="xd"/>Acesse os cadastros de &quot;Ordem de Venda&quot; e &quot;Distribuição de Produção de Venda&quot; para poder continuar.</source>
        <translation>No existe Distribución de Producción registrada para la empresa (%1)</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir informada(%2)</source>
        <translation>La cantidad distribuida en la Orden de Venta (%1) es menor que la cantidad a producir informada(%2)</translation>
    </message>
    <message>
        <source>Ordem Venda (%1) está utilizando o Pré-Pagamento como &quot;Produção&quot; e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>La Orden de Venta (%1) usa el Prepago como &quot;Producción&quot; y no tiene una orden de pago de anticipo vinculada.</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como &quot;Produção&quot; e o valor referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! Valor Adiantamento Calculado R$%2 Valor Adiantamento Pago R$%3</source>
        <translation>La Orden de Venta de Destino usa el Prepago como &quot;Producción&quot; y el valor del Anticipo pagado no corresponde al %1% según la condición de pago. Valor Anticipo Calculado R$%2 Valor Anticipo Pagado R$%3</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado na contra marca! </source>
        <translation>¡Atención! La Suma de los Ítems a Producir %1 %2 no puede ser mayor que %3 %2 Informado en la contramarca. </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! El producto del ítem es diferente del producto de la contramarca. </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! La Orden de Venta del ítem es diferente de la de la contramarca. </translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!<byte value="xd"/>Programado: %1 A Programar: %2</source>
        <translation>¡La cantidad a producir superó la cantidad programada para esta Orden de Venta!</translation>
    </message>
    <message>
        <source>Não é possível alterar a &quot;Ordem de Venda&quot;, pois já existem itens Produzidos !!!</source>
        <translation>¡No es posible cambiar la &quot;Orden de Venta&quot;, pues ya existen ítems Producidos!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Producto no registrado. Informe un producto para incluir en la orden de producción.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: <byte value="xd"/>
Verifique o cadastro de produtos.</source>
        <translation>Operación no permitida. Este producto está bloqueado: </translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Atención: ¡Cantidad a producir menor que la Cantidad producida! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Venda Expedida.</source>
        <translation>¡Operación no Permitida!</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Produção&quot;.</source>
        <translation>¡Lote no permitido! Use lotes del tipo &quot;Producción&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reprocesso&quot;.</source>
        <translation>¡Lote no permitido! Use lotes del tipo &quot;Reproceso&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reclassificação&quot;.</source>
        <translation>¡Lote no permitido! Use lotes del tipo &quot;Reclasificación&quot;.</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>¡El campo Código Logística solo puede tomar los valores de 0 a 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Imprime data abate na saída da produção para ordens de reprocesso&quot; , pois existem  %1 peças produzidas.</source>
        <translation>No se permite cambiar el parámetro &quot;Imprime fecha de faena en la salida de producción para órdenes de reproceso&quot;, pues existen %1 piezas producidas.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>
Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>¡Operación no permitida!<byte value="xd"/>
Informe una fecha de producción mayor o igual a %1 (fecha de programación menos %2 días)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>¡Atención! Diseño de Etiqueta de Cabecera Estándar no informado. </translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño (%1) está inactivo! Por favor, verifique. </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño de Etiqueta de Pallet (%1) está inactivo! Por favor, verifique. </translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação &quot;Agrupada por Lote&quot;. Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>¡Atención! Este producto está configurado para generar movimiento &quot;Agrupado por Lote&quot;. Es obligatorio marcar generar etiqueta de pallet en los parámetros adicionales. ¡Verifique!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No se permite informar el Diseño de Cabecera Secundario sin el Diseño de Cabecera Estándar! Por favor, verifique. </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No se permite que el Diseño de Cabecera Secundario sea igual al Estándar! Por favor, verifique. </translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 não possui nenhum item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! El Producto %1 - %2 no tiene ningún ítem configurado como &quot;Materia Prima&quot; en la Ficha Técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 - %2 possui mais de um item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! El Producto %1 - %2 tiene más de un ítem configurado como &quot;Materia Prima&quot; en la Ficha Técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar la Línea de Producción Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el Proceso Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>¡Operación no permitida! El Proceso Destino informado no está configurado como Entrada Automática. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>¡Operación no Permitida! Esta O.P. está Activa en el Control de Producción.</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>¡El Producto %1 pertenece a una línea de exportación; es obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Pedido no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (%1). Por favor verifique.</source>
        <translation>¡ATENCIÓN! La cantidad a producir no puede ser mayor que la cantidad encargada del pedido (%1). Por favor verifique.</translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>Para este Destino de la Orden de Venta es necesario informar la cantidad a producir en KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>¡Atención! La Cantidad a Producir no puede ser mayor que la cantidad del Destino de la Orden de Venta.</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba &quot;Matéria Prima&quot;</source>
        <translation>¡Atención! Para esta OP es obligatorio informar el Lote de Faena en la pestaña &quot;Materia Prima&quot;</translation>
    </message>
    <message>
        <source><byte value="xd"/>Deseja informar Lote Abate para a Matéria-Prima %1-%2 ?</source>
        <translation><byte value="xd"/>¿Desea informar el Lote de Faena para la Materia Prima %1-%2?</translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>Para esta línea de Producción es Necesario informar primero la Materia Prima</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>¡Es necesario seleccionar el/los ítem(s) a eliminar!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea eliminar el/los registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> ¡Eliminación no permitida, ítem ya producido!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> ¡Eliminación no permitida, existen etiquetas internas impresas!</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> Algunos ítems no fueron eliminados, pues ya están producidos.</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: %1</source>
        <translation>Falla al actualizar la tara de los ítems seleccionados. Error: %1</translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>¡Proceso de cambio de la Tara de Caja Concluido!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>¡Atención! Solo es posible cambiar los Turnos informados en la Orden de Producción.</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Modifica Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina Ítem</translation>
    </message>
    <message>
        <source>Imprime Etiqueta</source>
        <translation>Imprime Etiqueta</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Cambiar Tara de la Caja</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unid</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>Por Programar</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4.º</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Consulta Itens</source>
        <translation>Consulta Ítems</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>pcp::copy::CopyDialog</name>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Línea de Producción no existe o está desactivada</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Producción inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>
Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>¡Operación no permitida!<byte value="xd"/>
Informe una fecha de producción mayor o igual a %1 (fecha de programación menos %2 días)</translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>¡Orden de producción inválida!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais de um item do mesmo.<byte value="xd"/>Abaixo segue relação dos produtos: <byte value="xd"/></source>
        <translation>ATENCIÓN: En esta orden de producción hay producto(s) que no será(n) copiado(s) por existir más de un ítem del mismo.<byte value="xd"/>A continuación la relación de productos: <byte value="xd"/></translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>¿Desea Continuar?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!<byte value="xd"/>Abaixo segue relação dos produtos: <byte value="xd"/></source>
        <translation>ATENCIÓN: Esta Orden de Producción no puede ser copiada, ¡problemas con el registro de la familia de rendimiento!<byte value="xd"/>A continuación la relación de productos: <byte value="xd"/></translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!<byte value="xd"/>Abaixo segue relação dos produtos: <byte value="xd"/></source>
        <translation>ATENCIÓN: ¡En esta orden de producción hay producto(s) que no será(n) copiado(s)! ¡Producto(s) no registrado(s) para la familia de rendimiento!<byte value="xd"/>A continuación la relación de productos: <byte value="xd"/></translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>¡No fue seleccionada ninguna Orden de Producción para ser copiada! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção %1 ?</source>
        <translation>¿Desea copiar la(s) orden(es) de producción %1?</translation>
    </message>
</context>
<context>
    <name>pcp::copy::CopyDialogView</name>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copiar Orden Producción...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Orden Producción Origen</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Fecha Etiqueta</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copiar Materia Prima</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>Más de una Copia</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Pesquisar (F3)</source>
        <translation>Buscar (F3)</translation>
    </message>
</context>
<context>
    <name>pcp::detail</name>
    <message>
        <source>Mix Corte </source>
        <translation>Mix de Corte </translation>
    </message>
    <message>
        <source>I&amp;tens a Produzir</source>
        <translation>Ar&amp;tículos a Producir</translation>
    </message>
    <message>
        <source>&amp;Matéria-Prima</source>
        <translation>&amp;Materia Prima</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobrantes</translation>
    </message>
    <message>
        <source>Esc&amp;ala Abate</source>
        <translation>Esc&amp;ala de Faena</translation>
    </message>
    <message>
        <source>&amp;Outros Insumos</source>
        <translation>&amp;Otros Insumos</translation>
    </message>
    <message>
        <source>Outros Insumos (Prod. Conjunta)</source>
        <translation>Otros Insumos (Prod. Conjunta)</translation>
    </message>
    <message>
        <source>Fe&amp;chamento</source>
        <translation>&amp;Cierre</translation>
    </message>
    <message>
        <source>Beneficiamento Externo</source>
        <translation>Procesamiento Externo</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>pcp::detail::OrderDetailForm</name>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Finalización</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivar Producción</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Finalizar Producción</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Devolver la OP a Digitación</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Liberar la OP para la Producción</translation>
    </message>
    <message>
        <source>Deseja Fechar a Ordem de Produção %1 ?</source>
        <translation>¿Desea cerrar la orden de producción %1?</translation>
    </message>
    <message>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Ordem de Produção %1 ?</source>
        <translation>¿Desea reabrir la orden de producción %1?</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla</source>
        <translation>¡Operación no válida! Elimine los datos de los artículos a producir para buscar una familia</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!</source>
        <translation>¡Atención! ¡Familia de rendimiento no registrada en el sistema, o no pertenece al tipo de proceso de la línea de producción!</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>¡Atención! ¡Familia de rendimiento inactiva en el sistema!</translation>
    </message>
    <message>
        <source>Linha desativada!</source>
        <translation>¡Línea desactivada!</translation>
    </message>
    <message>
        <source>Linha não Cadastrada no  Sistema!</source>
        <translation>¡Línea no registrada en el sistema!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Orden de recepción no registrada o no pertenece a la empresa de la orden de producción!</translation>
    </message>
</context>
<context>
    <name>pcp::detail::OrderDetailView</name>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Detalles de la Programación de Producción</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data de Abertura</source>
        <translation>Fecha de Apertura</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Recepción de Producto</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Finalización</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>%1o.</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Lote de faena obligatorio en las etiquetas producidas</translation>
    </message>
    <message>
        <source>&amp;Pausar</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Encerrar Produção</source>
        <translation>Finalizar Producción</translation>
    </message>
</context>
<context>
    <name>pcp::editors::ApprovalDialog</name>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>pcp::editors::ApprovalDialogView</name>
    <message>
        <source>Permissão Usuário</source>
        <translation>Permiso de Usuario</translation>
    </message>
</context>
<context>
    <name>pcp::editors::ClosingDateDialog</name>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>¡Es necesario informar una fecha de finalización para la orden de producción!</translation>
    </message>
</context>
<context>
    <name>pcp::editors::ClosingDateDialogView</name>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Orden de Producción Fecha de Finalización</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Finalización</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Fecha del último movimiento de producción de esta O.P.</translation>
    </message>
</context>
<context>
    <name>pcp::editors::InputsWithoutStockDialog</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>Requisitado</source>
        <translation>Requerido</translation>
    </message>
    <message>
        <source>Estoque (Hoje)</source>
        <translation>Stock (Hoy)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
</context>
<context>
    <name>pcp::editors::InputsWithoutStockDialogView</name>
    <message>
        <source>Insumos Sem Estoque</source>
        <translation>Insumos Sin Stock</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Exportar Dados para o Excel</source>
        <translation>Exportar datos a Excel</translation>
    </message>
</context>
<context>
    <name>pcp::editors::PartialClosingDialog</name>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>¿Desea finalizar la orden de producción?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>¿Desea eliminar la finalización?</translation>
    </message>
</context>
<context>
    <name>pcp::editors::PartialClosingDialogView</name>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Programación Orden de Producción - Finalización</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>En Elaboración</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Finalización</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Finalizaciones</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina ítem</translation>
    </message>
</context>
<context>
    <name>pcp::editors::item::ItemEditorForm</name>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>¡Atención! Cámara no encontrada o no pertenece a la Empresa conectada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>¡Código de Cámara no registrado en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>¡Atención! ¡Informe una Cámara!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>¡Atención! ¡Es necesario informar la Cámara!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1 configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation>¡Dirección no registrada en el sistema o no pertenece al almacén de producción: %1 configurado en la línea de producción o no está activa! ¡Verifique!</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>¿Desea actualizar el campo Trazabilidad?</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>¡El Producto %1 pertenece a una línea de exportación, siendo obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>
Ordem de Venda Expedida.</source>
        <translation>¡Operación no Permitida!</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>¡Es Necesario informar la orden de venta! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>¡Es Necesario informar el producto! </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo Produto!</source>
        <translation>¡Atención! ¡Es necesario informar el campo Producto!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Pedido no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El pedido ya no tiene cantidad a producir para este producto. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>¡Operación no permitida! </translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>¡Producto no registrado para la familia de rendimiento! Verifique el registro de producto o línea.</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: %1</source>
        <translation>No existe origen de línea registrado para la línea: %1</translation>
    </message>
</context>
<context>
    <name>pcp::editors::item::ItemEditorView</name>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Ítems Orden de Producción</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Prioridad Producción</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Cantidad a Producir</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Registro Etiqueta</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Código Logística</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Fecha  Etiqueta</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Contramarca</translation>
    </message>
    <message>
        <source>Formato Data</source>
        <translation>Formato Fecha</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Validez</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Fecha de Vencimiento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Dias Congelamento</source>
        <translation>Días Congelamiento</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Factor Trazabilidad Deshuese</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Peso Mínimo</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Peso Máximo</translation>
    </message>
    <message>
        <source>Peças Mínimo</source>
        <translation>Piezas Mínimo</translation>
    </message>
    <message>
        <source>Peças Máximo</source>
        <translation>Piezas Máximo</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primaria</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Terciaria</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Línea Producción Destino</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Proceso Destino</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Cajas Producidas</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilos Producidos</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Imprime Trazabilidad</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Imprime Fecha de Producción</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Imprime Vencimiento</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Imprime fecha de faena en la salida de producción para órdenes de reproceso</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Ubicar Automáticamente</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generar consumo automático en otra Orden Producción</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Generar Pallet distinto en los casos de producción simultánea</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generar etiqueta Pallet</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Modificar Tara</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Tara Estándar</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Palé</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Agregar Contramarca</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Parámetros Adicionales</translation>
    </message>
</context>
<context>
    <name>pcp::editors::mother::MotherOrderForm</name>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Qtde Consumida</source>
        <translation>Cant. Consumida</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignorar Pesaje</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignorar Lectura</translation>
    </message>
    <message>
        <source>Descrição Lote</source>
        <translation>Descripción Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Código Recepción</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>O.C.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Inicio Previsto</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>A Programar</translation>
    </message>
    <message>
        <source>Qtde Produzida</source>
        <translation>Cant. Producida</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2º</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3º</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4º</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo Previsto</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Consumo Teórico</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Permite Alteração</source>
        <translation>Permite Modificación</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>É necessário informar a data de programação!</source>
        <translation>¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>¡Es necesario informar la Familia!</translation>
    </message>
    <message>
        <source>Registro alterado ou excluído por outro usuário.</source>
        <translation>Registro modificado o eliminado por otro usuario.</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>¿Desea eliminar el registro seleccionado?</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>¡Atención! ¡Familia de rendimiento no registrada en el Sistema!</translation>
    </message>
</context>
<context>
    <name>pcp::editors::mother::MotherOrderView</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Orden de Producción Madre</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina Ítem</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>OPs Relacionadas</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Escala de Faena</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobrantes</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Ítems a Producir</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Otros Insumos</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Orden de Venta</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Cabeças:</source>
        <translation>Cabezas:</translation>
    </message>
</context>
<context>
    <name>pcp::framework::BrowseForm</name>
    <message>
        <source>Listagem %1</source>
        <translation>Listado %1</translation>
    </message>
</context>
<context>
    <name>pcp::framework::BrowseView</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Filtro ativo: a lista mostra só as linhas dos critérios. Para remover, abra &quot;Filtro&quot; (Ctrl+F), exclua os critérios e confirme.</source>
        <translation>Filtro activo: la lista muestra solo las filas de los criterios. Para quitarlo, abra &quot;Filtro&quot; (Ctrl+F), elimine los criterios y confirme.</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DetailForm</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea guardar el registro?</translation>
    </message>
</context>
<context>
    <name>pcp::framework::DetailView</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Guardar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Guardar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>pcp::framework::FiltroGlobal2View</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>CONTENDO</source>
        <translation>CONTIENE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO DE</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>DISTINTO</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>ENTRE</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>TERMINA CON</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>IGUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>EMPIEZA CON</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>MAYOR O IGUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>MENOR O IGUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>NULO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
</context>
<context>
    <name>pcp::framework::LoginView</name>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Introduzca el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>pcp::framework::SearchDialogBase</name>
    <message>
        <source>Valor inválido para a coluna &quot;%1&quot;.</source>
        <translation>Valor no válido para la columna &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>pcp::framework::SearchView</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Seleccionar &amp;Todo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>pcp::framework::TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>pcp::framework::report::PreviewView</name>
    <message>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
</context>
<context>
    <name>pcp::integration::WebhookWaitDialog</name>
    <message>
        <source>Integração</source>
        <translation>Integración</translation>
    </message>
    <message>
        <source>Enviando documento ao serviço de integração...</source>
        <translation>Enviando documento al servicio de integración...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::CustomerOrderProduction</name>
    <message>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>% Produto</source>
        <translation>% Producto</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes</source>
        <translation>¡Atención! No se permite seleccionar productos de Familias de Rendimiento diferentes</translation>
    </message>
    <message>
        <source>Selecione pelo menos um item para programar na OP.</source>
        <translation>Seleccione al menos un ítem para programar en la OP.</translation>
    </message>
    <message>
        <source>Atenção! Pedido %1 está com produção incompleta. Confirma a Liberação para Expedição ?</source>
        <translation>¡Atención! El pedido %1 tiene la producción incompleta. ¿Confirma la liberación para expedición?</translation>
    </message>
    <message>
        <source>Pedido(s) %1 liberado(s) para expedição com sucesso!</source>
        <translation>¡Pedido(s) %1 liberado(s) para expedición con éxito!</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::OrderClosing</name>
    <message>
        <source>A Ordem de Produção %1 não está mais na lista.</source>
        <translation>La orden de producción %1 ya no está en la lista.</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção </source>
        <translation>¡Atención! La(s) orden(es) de producción </translation>
    </message>
    <message>
        <source> já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation> ya está(n) cerrada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> ya está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para finalizar!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>¿Desea finalizar la(s) orden(es) de producción? </translation>
    </message>
    <message>
        <source> não esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> no está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> selecionadas já estão fechadas. Por favor, verifique!</source>
        <translation> seleccionadas ya están cerradas. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> selecionadas já estão abertas. Por favor, verifique!</source>
        <translation> seleccionadas ya están abiertas. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Fechar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para cerrar!</translation>
    </message>
    <message>
        <source>Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>¿Desea cerrar la(s) orden(es) de producción seleccionada(s)?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>¿Desea reabrir la(s) orden(es) de producción seleccionada(s)?</translation>
    </message>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>¡Atención! ¡Solo es posible finalizar el consumo de insumos de una O.P. a la vez!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>¡Atención! ¡La orden de producción &gt;&gt; %1 &lt;&lt; aún no fue finalizada!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La orden de producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>¡Atención! La orden de producción &gt;&gt; %1 &lt;&lt; aún no fue finalizada.</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>La orden de producción no puede reabrirse porque el costo del día %1 fue cerrado. ¡Póngase en contacto con el área de costos!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>La orden de producción no puede cerrarse porque el costo del día %1 fue cerrado. ¡Póngase en contacto con el área de costos!</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>No es posible reactivar la producción, pues solo se permite reactivar producciones cerradas hace menos de %1 días. ¡Verifique en el registro de la línea de producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está fechada. Por favor, verifique!</source>
        <translation>¡Operación no permitida! La orden de producción &gt;&gt; %1 &lt;&lt; ya está cerrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É Necessário Encerrar a Ordem de Produção!</source>
        <translation>¡Es necesario finalizar la orden de producción!</translation>
    </message>
    <message>
        <source>Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!</source>
        <translation>¡No hay stock disponible para algunos insumos consumidos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicarse con los WebHooks </translation>
    </message>
    <message>
        <source>Integração de webhooks indisponível.</source>
        <translation>Integración de webhooks no disponible.</translation>
    </message>
    <message>
        <source>O serviço de integração pode ter mantido o documento da Ordem de Produção %1: %2</source>
        <translation>El servicio de integración puede haber mantenido el documento de la orden de producción %1: %2</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation>¡Operación no permitida! La orden de producción &gt;&gt; %1 &lt;&lt; ya está finalizada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La fecha de finalización no puede ser anterior a la última producción de esta orden de producción --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La fecha de finalización no puede ser diferente de la última producción de esta orden de producción --&gt; </translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>¡No es posible finalizar/reactivar esta orden de producción! Empleado sin permiso, verifique el registro del empleado.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>¡No es posible finalizar/reactivar esta orden de producción!</translation>
    </message>
    <message>
        <source>O.P %1 aguardando aprovação!</source>
        <translation>¡O.P %1 esperando aprobación!</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>¡Es necesario reabrir la digitación de los consumos!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! Recolección de muestras pendiente, verifique el registro de lotes de separación</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivar Producción</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Finalizar Producción</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não existe mais.</source>
        <translation>La orden de producción %1 ya no existe.</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::OrderCommands</name>
    <message>
        <source>Deseja excluir a OP Mãe %1?</source>
        <translation>¿Desea eliminar la OP Madre %1?</translation>
    </message>
    <message>
        <source>Atenção! <byte value="xd"/><byte value="xd"/>Selecione uma OP Válida...</source>
        <translation>¡Atención! <byte value="xd"/><byte value="xd"/>Seleccione una OP válida...</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::OrderSaveRules</name>
    <message>
        <source>ATENÇÃO: É necessário informar a família !</source>
        <translation>ATENCIÓN: ¡Es necesario indicar la familia!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATENCIÓN: ¡Es necesario indicar la fecha de programación!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A linha de produção informada está desativada !</source>
        <translation>ATENCIÓN: ¡La línea de producción indicada está desactivada!</translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Obrigatório Lote Abate nas Etiquetas produzidas&quot;, existem Lotes de Abate informados na aba &quot;Pesagem Matéria-Prima&quot;</source>
        <translation>No está permitido modificar el parámetro &quot;Lote de faena obligatorio en las etiquetas producidas&quot;, existen lotes de faena indicados en la pestaña &quot;Pesaje de Materia Prima&quot;</translation>
    </message>
    <message>
        <source>ATENÇÃO: A entidade terceira informada não está cadastrada !</source>
        <translation>ATENCIÓN: ¡La entidad tercera indicada no está registrada!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Recepción no registrada o no pertenece a la empresa de la orden de producción!</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::OrderSheet</name>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Programação Produção</source>
        <translation>Programación Producción</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Linha Abate</source>
        <translation>Línea Faena</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Sobrante</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignorar Pesaje</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignorar Lectura</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produtos a Produzir</source>
        <translation>Productos a Producir</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Ref. Cliente</source>
        <translation>Ref. Cliente</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Fecha Etiqueta</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Estimativa</source>
        <translation>Estimación</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Linha Produção:</source>
        <translation>Línea Producción:</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Orden Producción:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Data Programação:</source>
        <translation>Fecha Programación:</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::ReleaseApproval</name>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>¡ATENCIÓN! ¡Informe usuario y contraseña correctamente!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>¡Usuario sin permiso para deshabilitar la programación!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>¡Usuario sin permiso para liberar la programación!</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::SchedulingCommands</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>&amp;Fechar Parcial</source>
        <translation>&amp;Cerrar Parcial</translation>
    </message>
    <message>
        <source>&amp;Reabrir Parcial</source>
        <translation>&amp;Reabrir Parcial</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::SchedulingScreen</name>
    <message>
        <source>Uma OP Mãe não é excluída como ordem de produção.</source>
        <translation>Una OP Madre no se elimina como orden de producción.</translation>
    </message>
    <message>
        <source>A OP Mãe só é excluída dentro de uma transação.</source>
        <translation>La OP Madre solo se elimina dentro de una transacción.</translation>
    </message>
    <message>
        <source>Uma OP Mãe não é gravada como ordem de produção.</source>
        <translation>Una OP Madre no se guarda como orden de producción.</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>N&amp;ueva OP Madre</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generar Consumo</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>Ent</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4.º</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Peso Médio</source>
        <translation>Peso Medio</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>OP Mãe: </source>
        <translation>OP Madre: </translation>
    </message>
    <message>
        <source>OP: </source>
        <translation>OP: </translation>
    </message>
    <message>
        <source>Processo: </source>
        <translation>Proceso: </translation>
    </message>
    <message>
        <source>Possui</source>
        <translation>Tiene</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::SchedulingView</name>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Genéricas</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Programadas</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <source>Produção por encomenda</source>
        <translation>Producción bajo pedido</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Copiar uma O.P.</source>
        <translation>Copiar una O.P.</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>Finalizar/Reactivar Producción</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finalizar el Consumo de Insumos</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Control de Producción</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tamanho do texto do planejamento (Ctrl + roda do mouse)</source>
        <translation>Tamaño del texto del planificador (Ctrl + rueda del ratón)</translation>
    </message>
    <message>
        <source>OP Mãe: %1
Família: %2</source>
        <translation>OP Madre: %1
Familia: %2</translation>
    </message>
    <message>
        <source>O.P.: %1
Família: %2
Quantidade: %3
Situação: %4</source>
        <translation>O.P.: %1
Familia: %2
Cantidad: %3
Situación: %4</translation>
    </message>
    <message>
        <source>Não liberada</source>
        <translation>No liberada</translation>
    </message>
    <message>
        <source>Liberada: Ativa</source>
        <translation>Liberada: Activa</translation>
    </message>
    <message>
        <source>Liberada: Concluída</source>
        <translation>Liberada: Concluida</translation>
    </message>
    <message>
        <source>Liberada: Pausa</source>
        <translation>Liberada: Pausa</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Processada</source>
        <translation>Procesada</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Leyenda:</translation>
    </message>
    <message>
        <source>Ordens:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Marcadas:</source>
        <translation>Marcadas:</translation>
    </message>
    <message>
        <source>a Programar</source>
        <translation>a Programar</translation>
    </message>
    <message>
        <source>Em Produção</source>
        <translation>En Producción</translation>
    </message>
    <message>
        <source>Liberar Expedição</source>
        <translation>Liberar Expedición</translation>
    </message>
    <message>
        <source>Família / Produto</source>
        <translation>Familia / Producto</translation>
    </message>
    <message>
        <source>Programar</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Programar encomenda na OP</source>
        <translation>Programar encargo en la OP</translation>
    </message>
    <message>
        <source>Liberar</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Liberar Pedidos para Expedição</source>
        <translation>Liberar Pedidos para Expedición</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Programado:</source>
        <translation>Programado:</translation>
    </message>
    <message>
        <source>Produzido:</source>
        <translation>Producido:</translation>
    </message>
    <message>
        <source>Máx.:</source>
        <translation>Máx.:</translation>
    </message>
</context>
<context>
    <name>pcp::scheduling::widgets::MonthPlanner</name>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
</context>
</TS>
