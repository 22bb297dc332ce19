<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Eingabe Werkstückmessung</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Messung: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Antastposition [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Messweg [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Erweiterte Messfunktionen</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Toleranz [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Sicherheitsabstand Taststift [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Werkzeugnummer des zu korrigierenden Werkzeugs: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Eingabe Nullpunkt</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Nullpunkt: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nicht möglich!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Messweg [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Antastposition [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Erweiterte Messfunktionen</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Sicherheitsabstand Taststift [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Nummer des WKS: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Erweiterte WKS-Nummer: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Bitte geben Sie Ihre Daten ein:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Durchmesser der Bohrung [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Durchmesser der Welle [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Innenbreite [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Außenbreite [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Sollposition [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Sollposition Mittelpunkt: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Sollposition %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Messrichtung: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Messposition Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Verfahrweg Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Antastwinkel [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Sicherheitsabstand Taststift [%1]: </translation>
    </message>
</context>
</TS>
