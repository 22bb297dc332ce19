<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Acotación: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Movimiento protegido</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Comprobación de la presencia de componentes</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Funciones auxiliares</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Seleccione una función auxiliar</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibración en los ejes X e Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibración en el eje Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibración del palpador de husillo</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Seleccione su calibración</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Llamada de macro para %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>medición</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>origen de pieza</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>No hay llamada de macro para esta tarea.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Datos para funciones auxiliares</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Introduzca sus datos:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Posición de destino en el sistema de coordenadas de pieza activo: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Recorrido en el sistema de coordenadas de pieza activo: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Retroceso a la posición inicial</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Parada en la posición de destino</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Si hay un componente, el palpador vuelve siempre a la posición inicial.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Introduzca X, Y o Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Datos para calibración</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Introduzca sus datos:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>Diámetro μ-preciso del anillo de calibración [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Distancia de la bola del palpador a la superficie de calibración [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Datos para medición de pieza</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Medición: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Posición de palpado [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Recorrido de medición [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funciones de medición ampliadas</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerancia [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distancia de seguridad del palpador [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Número de la herramienta a corregir: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Datos para origen de pieza</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Origen de pieza: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>¡No es posible!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Recorrido de medición [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Posición de palpado [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funciones de medición ampliadas</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distancia de seguridad del palpador [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selección de medición</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Origen de pieza</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Tarea: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Seleccione la medición:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Auxiliares</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Selección de tarea</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibración del palpador de husillo</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Selección de funciones auxiliares</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Punto único</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Esquina en 2 ejes</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Esquina en 3 ejes</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Diámetro interior</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Diámetro interior 3 puntos de medición</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Diámetro interior con obstáculo</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Diámetro exterior</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Diámetro exterior 3 puntos de medición</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Ancho interior</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Ancho interior con obstáculo</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Ancho exterior</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Selección de tarea</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Seleccione su tarea</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Número de sistema de coordenadas: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Número de sistema de coordenadas ampliado: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Introduzca sus datos:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Diámetro del taladro [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Diámetro del eje [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Ancho interior [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Ancho exterior [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Posición nominal [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Posición nominal del centro: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Posición nominal %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Dirección de medición: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Posición de medición Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Recorrido Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Ángulos de palpado [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distancia de seguridad del palpador [%1]: </translation>
    </message>
</context>
</TS>
