<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ToolSettingCyclePageFrame</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Chamada de macro para 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Chamada de macro para 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Introduza um valor correto no campo 'número de corretor de comprimento'</translation>
    </message>
</context>
<context>
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Raio de canto [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerância de desgaste L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Tolerância de desgaste R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerância de quebra L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerância de quebra R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Compensação de temperatura [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Posição axial para a calibração do raio [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Seleção da medição</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Comprimento + raio</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Selecione a medição:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Medição inicial</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Medição de desgaste</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Deteção de quebra</translation>
    </message>
</context>
<context>
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Raio de canto [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerância de desgaste L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerância de quebra L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Compensação de temperatura [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Seleção da medição</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Ferramenta: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Selecione a medição:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Medição inicial</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Medição de desgaste</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Deteção de quebra</translation>
    </message>
</context>
<context>
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Seleção do produto</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Selecione o produto:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Seleção da ferramenta</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Broca</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Fresa de topo</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Fresa esférica</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Fresa tórica</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Fresa de facear 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Fresa de gravação</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Medição de referência TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Medição de comparação TC</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produto: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Selecione a sua ferramenta:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Ferramentas de furação</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Ferramentas de fresagem</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Ferramentas de referência</translation>
    </message>
</context>
</TS>
