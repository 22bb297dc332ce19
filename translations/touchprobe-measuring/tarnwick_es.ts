<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Entrada de medición de pieza</translation>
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
        <translation>Entrada de origen de pieza</translation>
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
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Número de sistema de coordenadas: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Número de sistema de coordenadas ampliado: </translation>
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
