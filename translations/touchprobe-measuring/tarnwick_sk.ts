<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Zadanie merania obrobku</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Meranie: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poloha dotyku [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Dráha merania [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozšírené meracie funkcie</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerancia [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdialenosť dotyku [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Číslo korigovaného nástroja: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Zadanie nulového bodu</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Nulový bod: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nie je možné!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Dráha merania [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poloha dotyku [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozšírené meracie funkcie</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdialenosť dotyku [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Číslo súradnicového systému obrobku: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Rozšírené číslo súradnicového systému: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Zadajte, prosím, svoje údaje:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Priemer otvoru [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Priemer hriadeľa [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Vnútorná šírka [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Vonkajšia šírka [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Menovitá poloha [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Menovitá poloha stredu: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Menovitá poloha %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Smer merania: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Poloha merania Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Dráha pojazdu Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Uhly snímania [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdialenosť dotyku [%1]: </translation>
    </message>
</context>
</TS>
