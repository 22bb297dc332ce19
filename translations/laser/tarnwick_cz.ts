<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Kontrola jednotlivých břitů</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Počet břitů: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Tolerance házení R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Volání makra pro 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Volání makra pro 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Zadejte prosím správnou hodnotu do pole 'číslo korekce délky'</translation>
    </message>
</context>
<context>
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Zadání pro kontrolu zlomení</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola zlomení</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Rádius [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Počet břitů: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Rádius břitu [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerance zlomení R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerance zlomení L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Zadání pro počáteční měření %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Rádius [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Rádius břitu [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Zadání pro měření opotřebení</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Zadání pro kontrolu zlomení</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerance opotřebení L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerance zlomení L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Zadání pro referenční nástroj</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Rádius [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Výška válce [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Zadání pro měření opotřebení %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Rádius [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Rádius břitu [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerance opotřebení L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Tolerance opotřebení R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Výběr měření</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rádius</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Délka + rádius</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Nástroj: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Vyberte měření:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Počáteční měření</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Měření opotřebení</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola zlomení</translation>
    </message>
</context>
<context>
    <name>LaserToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Výběr nástroje</translation>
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
        <translation>Kulová fréza</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Toroidní fréza</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Čelní fréza 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Gravírovací fréza</translation>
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
        <translation>Vyberte svůj nástroj:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Vrtací nástroje</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Frézovací nástroje</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Referenční nástroje</translation>
    </message>
</context>
</TS>
