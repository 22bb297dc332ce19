<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Introducere măsurare piesă</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Măsurare: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poziția de palpare [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Cursa de măsurare [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funcții de măsurare extinse</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Toleranță [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanța de siguranță a palpatorului [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Numărul sculei de corectat: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Introducere origine piesă</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Origine piesă: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nu este posibil!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Cursa de măsurare [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poziția de palpare [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funcții de măsurare extinse</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanța de siguranță a palpatorului [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Numărul sistemului de coordonate: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Numărul extins al sistemului de coordonate: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Vă rugăm să introduceți datele:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Diametrul alezajului [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Diametrul arborelui [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Lățime interioară [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Lățime exterioară [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Poziția nominală [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Poziția nominală a centrului: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Poziția nominală %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Direcția de măsurare: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Poziția de măsurare Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Cursa Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Unghiuri de palpare [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanța de siguranță a palpatorului [%1]: </translation>
    </message>
</context>
</TS>
