<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Introdução da medição da peça</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Medição: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Posição de apalpação [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Percurso de medição [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funções de medição alargadas</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerância [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distância de segurança do apalpador [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Número da ferramenta a corrigir: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Introdução da origem da peça</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Origem da peça: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Não é possível!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Percurso de medição [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Posição de apalpação [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funções de medição alargadas</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distância de segurança do apalpador [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Número do sistema de coordenadas: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Número alargado do sistema de coordenadas: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Introduza os seus dados:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Diâmetro do furo [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Diâmetro do veio [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Largura interior [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Largura exterior [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Posição nominal [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Posição nominal do centro: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Posição nominal %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Direção de medição: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Posição de medição Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Percurso Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Ângulos de apalpação [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distância de segurança do apalpador [%1]: </translation>
    </message>
</context>
</TS>
