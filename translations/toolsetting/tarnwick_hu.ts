<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ToolSettingCyclePageFrame</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Makróhívás ehhez: 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Makróhívás ehhez: 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Adjon meg helyes értéket a 'hosszkorrekció száma' mezőben</translation>
    </message>
</context>
<context>
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Sugár [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Csúcssugár [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Kopástűrés L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Kopástűrés R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Töréstűrés L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Töréstűrés R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Hőmérséklet-kompenzáció [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Tengelyirányú pozíció a sugárkalibráláshoz [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Mérés kiválasztása</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Hossz + sugár</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Válassza ki a mérést:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Kezdeti mérés</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Kopásmérés</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Törésfelismerés</translation>
    </message>
</context>
<context>
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Sugár [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Csúcssugár [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Kopástűrés L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Töréstűrés L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Hőmérséklet-kompenzáció [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Mérés kiválasztása</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Szerszám: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Válassza ki a mérést:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Kezdeti mérés</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Kopásmérés</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Törésfelismerés</translation>
    </message>
</context>
<context>
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Termékválasztás</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Válassza ki a terméket:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Termékek</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Szerszámválasztás</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Fúró</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Menetfúró</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Szármaró</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Gömbvégű maró</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Tóruszmaró</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Homlokmaró 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Gravírozó maró</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC-referenciamérés</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC-összehasonlító mérés</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Termék: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Válassza ki a szerszámot:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Fúrószerszámok</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Marószerszámok</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Referenciaszerszámok</translation>
    </message>
</context>
</TS>
