<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Munkadarab-mérés adatai</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Mérés: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Tapintási pozíció [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Mérési út [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Bővített mérési funkciók</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tűrés [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Tapintószár biztonsági távolsága [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>A korrigálandó szerszám száma: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Nullpont adatai</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Nullpont: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nem lehetséges!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Mérési út [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Tapintási pozíció [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Bővített mérési funkciók</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Tapintószár biztonsági távolsága [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Munkadarab-koordinátarendszer száma: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Bővített koordinátarendszer-szám: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Kérjük, adja meg az adatait:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Furat átmérője [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Tengely átmérője [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Belső szélesség [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Külső szélesség [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Névleges pozíció [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Középpont névleges pozíciója: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Névleges pozíció %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Mérési irány: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Z mérési pozíció [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Z mozgási út [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Tapintási szögek [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Tapintószár biztonsági távolsága [%1]: </translation>
    </message>
</context>
</TS>
