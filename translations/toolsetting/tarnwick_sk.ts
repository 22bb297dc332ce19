<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>ToolSettingCyclePageFrame</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Volanie makra pre 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Volanie makra pre 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Zadajte, prosím, správnu hodnotu do poľa 'číslo korekcie dĺžky'</translation>
    </message>
</context>
<context>
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Polomer [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Polomer rohu [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerancia opotrebenia L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Tolerancia opotrebenia R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancia zlomenia L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerancia zlomenia R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Teplotná kompenzácia [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Axiálna poloha pre kalibráciu polomeru [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Výber merania</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Dĺžka + polomer</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Vyberte meranie:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Počiatočné meranie</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Meranie opotrebenia</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola zlomenia</translation>
    </message>
</context>
<context>
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Polomer [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Polomer rohu [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerancia opotrebenia L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancia zlomenia L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Teplotná kompenzácia [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Výber merania</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Nástroj: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Vyberte meranie:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Počiatočné meranie</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Meranie opotrebenia</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola zlomenia</translation>
    </message>
</context>
<context>
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Výber produktu</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Vyberte produkt:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Výber nástroja</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Vrták</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Závitník</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Stopková fréza</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Guľová fréza</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Toroidná fréza</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Čelná fréza 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Gravírovacia fréza</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Referenčné meranie TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Porovnávacie meranie TC</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produkt: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Vyberte svoj nástroj:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Vŕtacie nástroje</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Frézovacie nástroje</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Referenčné nástroje</translation>
    </message>
</context>
</TS>
