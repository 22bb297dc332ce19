<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ToolSettingCyclePageFrame</name>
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
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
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
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Breakage tolerance L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Breakage tolerance R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Temperature compensation [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Axial position for radius calibration [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Measurement selection</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Length + Radius</translation>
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
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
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
        <source>Breakage tolerance L [%1]: </source>
        <translation>Breakage tolerance L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Temperature compensation [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Measurement selection</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Tool: %1</translation>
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
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Product selection</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Please select the product:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Products</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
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
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC-Reference measurement</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC-Compare measurement</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Product: %1</translation>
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
