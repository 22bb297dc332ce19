<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Monitorizarea tăișurilor individuale</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Număr de tăișuri: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Toleranță bătaie R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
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
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Date pentru detectarea ruperii</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Detectarea ruperii</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Rază [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Număr de tăișuri: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Rază colț [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Toleranță rupere R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Toleranță rupere L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Date pentru măsurarea inițială %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Rază [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Rază colț [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Date pentru măsurarea uzurii</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Date pentru detectarea ruperii</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Toleranță uzură L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Toleranță rupere L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Date pentru scula de referință</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Rază [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Înălțime cilindru [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Date pentru măsurarea uzurii %1</translation>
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
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selectarea măsurării</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lungime</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rază</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Lungime + rază</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Sculă: %1</translation>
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
    <name>LaserToolSelectionPage</name>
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
        <source>Step drill</source>
        <translation>Burghiu în trepte</translation>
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
        <source>KQ (Type 0)</source>
        <translation>KQ (Tip 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Tip 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Tip 2)</translation>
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
