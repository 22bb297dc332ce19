<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relativo</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Cotagem: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Movimento protegido</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Verificação da presença de componentes</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Funções auxiliares</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Selecione uma função auxiliar</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibração nos eixos X e Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibração no eixo Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibração do apalpador de fuso</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Selecione a sua calibração</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Chamada de macro para %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>medição</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>origem da peça</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>Não existe chamada de macro para esta tarefa.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Dados para funções auxiliares</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Introduza os seus dados:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Posição de destino no sistema de coordenadas da peça ativo: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Percurso no sistema de coordenadas da peça ativo: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Recuo para a posição inicial</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Paragem na posição de destino</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Se existir um componente, o apalpador regressa sempre à posição inicial.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Introduza X, Y ou Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Dados para calibração</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Introduza os seus dados:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>Diâmetro μ-preciso do anel de calibração [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Distância da esfera do apalpador à superfície de calibração [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Dados para medição da peça</translation>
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
        <translation>Dados para origem da peça</translation>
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
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Seleção da medição</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Origem da peça</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Tarefa: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Selecione a medição:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Medições</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Auxiliares</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Seleção de tarefa</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibração do apalpador de fuso</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Seleção de funções auxiliares</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Ponto único</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Canto em 2 eixos</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Canto em 3 eixos</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Diâmetro interior</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Diâmetro interior 3 pontos de medição</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Diâmetro interior com obstáculo</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Diâmetro exterior</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Diâmetro exterior 3 pontos de medição</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Largura interior</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Largura interior com obstáculo</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Largura exterior</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Seleção de tarefa</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Selecione a sua tarefa</translation>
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
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
