<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ToolSettingCyclePageFrame</name>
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
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Zadání</translation>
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
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerance zlomení L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerance zlomení R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Teplotní kompenzace [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Axiální poloha pro kalibraci poloměru [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Výběr měření</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Délka + rádius</translation>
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
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Zadání</translation>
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
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerance zlomení L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Teplotní kompenzace [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Výběr měření</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Nástroj: %1</translation>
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
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Výběr produktu</translation>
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
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Referenční měření TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Srovnávací měření TC</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produkt: %1</translation>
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
