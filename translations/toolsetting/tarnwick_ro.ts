<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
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
<context>
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Date</translation>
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
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Date</translation>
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
        <source>Breakage tolerance L [%1]: </source>
        <translation>Toleranță rupere L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Compensarea temperaturii [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selectarea măsurării</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Sculă: %1</translation>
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
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Selectarea produsului</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Selectați produsul:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produse</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Selectarea sculei</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Burghiu</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tarod</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Freză cilindro-frontală</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Freză sferică</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Freză torică</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Freză frontală 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Freză de gravare</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Măsurare de referință TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Măsurare de comparație TC</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produs: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Selectați scula:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Scule de găurire</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Scule de frezare</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Scule de referință</translation>
    </message>
</context>
</TS>
