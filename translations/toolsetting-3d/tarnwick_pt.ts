<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
        <name>ZProbe3DInputPage</name>
        <message>
            <source>Input</source>
            <translation>Entrada</translation>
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
</TS>
