<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Dane pomiaru przedmiotu</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Pomiar: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Pozycja styku [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Droga pomiarowa [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozszerzone funkcje pomiarowe</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerancja [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Odległość bezpieczeństwa trzpienia [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Numer korygowanego narzędzia: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Dane punktu zerowego</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Punkt zerowy: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Niemożliwe!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Droga pomiarowa [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Pozycja styku [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozszerzone funkcje pomiarowe</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Odległość bezpieczeństwa trzpienia [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Numer układu współrzędnych: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Rozszerzony numer układu współrzędnych: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Wprowadź swoje dane:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Średnica otworu [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Średnica wałka [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Szerokość wewnętrzna [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Szerokość zewnętrzna [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Pozycja nominalna [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Pozycja nominalna środka: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Pozycja nominalna %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Kierunek pomiaru: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Pozycja pomiarowa Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Droga przesuwu Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Kąty próbkowania [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Odległość bezpieczeństwa trzpienia [%1]: </translation>
    </message>
</context>
</TS>
