<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Zadání měření obrobku</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Měření: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poloha dotyku [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Dráha měření [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozšířené měřicí funkce</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerance [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdálenost dotyku [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Číslo korigovaného nástroje: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Zadání nulového bodu</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Nulový bod: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Není možné!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Dráha měření [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poloha dotyku [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozšířené měřicí funkce</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdálenost dotyku [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Číslo souřadného systému obrobku: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Rozšířené číslo souřadného systému: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Zadejte prosím svá data:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Průměr otvoru [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Průměr hřídele [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Vnitřní šířka [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Vnější šířka [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Jmenovitá poloha [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Jmenovitá poloha středu: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Jmenovitá poloha %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Směr měření: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Poloha měření Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Dráha pojezdu Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Úhly snímání [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdálenost dotyku [%1]: </translation>
    </message>
</context>
</TS>
