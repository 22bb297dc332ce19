<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Kontrola jednotlivých britov</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Počet britov: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Tolerancia hádzania R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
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
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Zadanie pre kontrolu zlomenia</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola zlomenia</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Polomer [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Počet britov: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Polomer rohu [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerancia zlomenia R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancia zlomenia L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Zadanie pre počiatočné meranie %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Polomer [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Polomer rohu [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Zadanie pre meranie opotrebenia</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Zadanie pre kontrolu zlomenia</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerancia opotrebenia L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancia zlomenia L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Zadanie pre referenčný nástroj</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Polomer [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Výška valca [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Zadanie pre meranie opotrebenia %1</translation>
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
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Výber merania</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Polomer</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Dĺžka + polomer</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Nástroj: %1</translation>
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
    <name>LaserToolSelectionPage</name>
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
        <source>Step drill</source>
        <translation>Stupňovitý vrták</translation>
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
        <source>KQ (Type 0)</source>
        <translation>KQ (Typ 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Typ 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Typ 2)</translation>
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
