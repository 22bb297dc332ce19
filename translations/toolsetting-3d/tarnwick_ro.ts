<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZProbe3DMeasurementSelectionPage</name>
        <message>
            <source>Measurement selection</source>
            <translation>Selectarea măsurării</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Lungime</translation>
        </message>
        <message>
            <source>Length + Radius</source>
            <translation>Lungime + rază</translation>
        </message>
        <message>
            <source>Please select the measurement:</source>
            <translation>Selectați măsurarea:</translation>
        </message>
        <message>
            <source>Initial measurement</source>
            <translation>Măsurare inițială</translation>
        </message>
        <message>
            <source>Wear measurement</source>
            <translation>Măsurarea uzurii</translation>
        </message>
        <message>
            <source>Breakage detection</source>
            <translation>Detectarea ruperii</translation>
        </message>
    </context>
    <context>
        <name>ZProbe3DInputPage</name>
        <message>
            <source>Input</source>
            <translation>Introducere</translation>
        </message>
        <message>
            <source>Radius [%1]: </source>
            <translation>Rază [%1]: </translation>
        </message>
        <message>
            <source>Corner radius [%1]: </source>
            <translation>Rază colț [%1]: </translation>
        </message>
        <message>
            <source>Wear tolerance L [%1]: </source>
            <translation>Toleranță uzură L [%1]: </translation>
        </message>
        <message>
            <source>Wear tolerance R [%1]: </source>
            <translation>Toleranță uzură R [%1]: </translation>
        </message>
        <message>
            <source>Breakage tolerance L [%1]: </source>
            <translation>Toleranță rupere L [%1]: </translation>
        </message>
        <message>
            <source>Breakage tolerance R [%1]: </source>
            <translation>Toleranță rupere R [%1]: </translation>
        </message>
        <message>
            <source>Temperature compensation [%1]: </source>
            <translation>Compensarea temperaturii [%1]: </translation>
        </message>
        <message>
            <source>Axial position for radius calibration [%1]: </source>
            <translation>Poziția axială pentru calibrarea razei [%1]: </translation>
        </message>
    </context>
    <context>
        <name>ToolSettingCyclePageFrame</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Apel macro pentru 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Apel macro pentru 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Introduceți o valoare corectă în câmpul 'număr corector lungime'</translation>
        </message>
    </context>
</TS>
