<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Control de filos individuales</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Número de filos: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Tolerancia de excentricidad R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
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
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Datos para detección de rotura</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Detección de rotura</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radio [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Número de filos: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Radio de esquina [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerancia de rotura R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancia de rotura L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Datos para medición inicial %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radio [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Radio de esquina [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Datos para medición de desgaste</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Datos para detección de rotura</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerancia de desgaste L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancia de rotura L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Datos para herramienta de referencia</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radio [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Altura del cilindro [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Datos para medición de desgaste %1</translation>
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
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selección de medición</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Longitud + radio</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Herramienta: %1</translation>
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
    <name>LaserToolSelectionPage</name>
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
        <source>Step drill</source>
        <translation>Broca escalonada</translation>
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
        <source>KQ (Type 0)</source>
        <translation>KQ (Tipo 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Tipo 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Tipo 2)</translation>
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
