<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Egyedi élfelügyelet</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Élek száma: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Ütéstűrés R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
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
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Adatok a törésfelismeréshez</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Törésfelismerés</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Sugár [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Élek száma: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Csúcssugár [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Töréstűrés R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Töréstűrés L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Adatok a(z) %1 kezdeti méréshez</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Sugár [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Csúcssugár [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Adatok a kopásméréshez</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Adatok a törésfelismeréshez</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Kopástűrés L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Töréstűrés L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Adatok a referenciaszerszámhoz</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Sugár [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Hengermagasság [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Adatok a(z) %1 kopásméréshez</translation>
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
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Mérés kiválasztása</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Sugár</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Hossz + sugár</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Szerszám: %1</translation>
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
    <name>LaserToolSelectionPage</name>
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
        <source>Step drill</source>
        <translation>Lépcsős fúró</translation>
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
        <source>KQ (Type 0)</source>
        <translation>KQ (0. típus)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (1. típus)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (2. típus)</translation>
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
