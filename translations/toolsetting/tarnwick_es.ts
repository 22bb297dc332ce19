<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ToolSettingCyclePageFrame</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Llamada de macro para 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Llamada de macro para 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Introduzca un valor correcto en el campo 'número de corrector de longitud'</translation>
    </message>
</context>
<context>
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Radio de esquina [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerancia de desgaste L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Tolerancia de desgaste R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancia de rotura L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerancia de rotura R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Compensación de temperatura [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Posición axial para la calibración del radio [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selección de medición</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Longitud + radio</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Seleccione la medición:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Medición inicial</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Medición de desgaste</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Detección de rotura</translation>
    </message>
</context>
<context>
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Radio de esquina [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerancia de desgaste L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancia de rotura L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Compensación de temperatura [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selección de medición</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Herramienta: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Seleccione la medición:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Medición inicial</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Medición de desgaste</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Detección de rotura</translation>
    </message>
</context>
<context>
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Selección de producto</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Seleccione el producto:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Selección de herramienta</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Broca</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Macho de roscar</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Fresa de mango</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Fresa esférica</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Fresa tórica</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Fresa de planear 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Fresa de grabar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Medición de referencia TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Medición de comparación TC</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Producto: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Seleccione su herramienta:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Herramientas de taladrado</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Herramientas de fresado</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Herramientas de referencia</translation>
    </message>
</context>
</TS>
