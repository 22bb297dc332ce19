<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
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
</TS>
