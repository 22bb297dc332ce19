<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Input workpiece measuring</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Measurement: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Touching position [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Measuring path [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Extended measuring functions</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerance [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Safety distance stylus [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Tool number of tool to be corrected: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Input workoffset</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Workoffset: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Measuring path [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Touching position [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Extended measuring functions</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Safety distance stylus [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Number of WCS: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Extended WCS number: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Please enter your data:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Diameter of the bore [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Diameter of the shaft [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Inside width [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Outside width [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Nominal position [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Nominal position centre point: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Nominal position %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Measuring direction: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Measuring position Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Traverse path Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Angles of probing [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Safety distance stylus [%1]: </translation>
    </message>
</context>
</TS>
