<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
</TS>
