<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Monitorização de arestas individuais</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Número de arestas de corte: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Tolerância de excentricidade R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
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
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Dados para deteção de quebra</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Deteção de quebra</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raio [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Número de arestas de corte: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Raio de canto [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerância de quebra R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerância de quebra L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Dados para medição inicial %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Raio de canto [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Dados para medição de desgaste</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Dados para deteção de quebra</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerância de desgaste L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerância de quebra L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Dados para ferramenta de referência</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Raio [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Altura do cilindro [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Dados para medição de desgaste %1</translation>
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
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Seleção da medição</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Comprimento + raio</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Ferramenta: %1</translation>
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
    <name>LaserToolSelectionPage</name>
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
        <source>Step drill</source>
        <translation>Broca escalonada</translation>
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
        <source>KQ (Type 0)</source>
        <translation>KQ (Tipo 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Tipo 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Tipo 2)</translation>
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
