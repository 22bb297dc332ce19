<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Single cutting edge monitoring</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Number of cutting edges: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Run-out tolerance R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Macro call for 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Macro call for 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Please enter a correct value into the 'tool offset number length' field</translation>
    </message>
</context>
<context>
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Input for breakage detection</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Breakage detection</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Number of cutting edges: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Corner radius [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Breakage tolerance R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Breakage tolerance L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Input for initial %1 measurement</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Corner radius [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Input for wear measurement</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Input for breakage detection</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Wear tolerance L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Breakage tolerance L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Input for reference tool</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Cylinder height [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Input for wear %1 measurement</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Corner radius [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Wear tolerance L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Wear tolerance R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Measurement selection</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Length + Radius</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Tool: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Please select the measurement:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Initial measurement</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Wear measurement</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Breakage detection</translation>
    </message>
</context>
<context>
    <name>LaserToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Tool selection</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Step drill</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>End mill</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Ball nose mill</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Torus mill</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Facing mill 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Engraving mill</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ (Type 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Type 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Type 2)</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Please select your tool:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Drilling tools</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Milling tools</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Referencing tools</translation>
    </message>
</context>
</TS>
