<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ApplicationUI</name>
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
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Medición inicial</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Medición inicial L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Medición inicial R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Medición inicial L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Medición de desgaste</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Medición de desgaste L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Medición de desgaste R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Medición de desgaste L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Detección de rotura</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Detección de rotura L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Detección de rotura L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Punto único</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Esquina en 2 ejes</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Esquina en 3 ejes</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Diámetro interior</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Diámetro interior 3 puntos de medición</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Diámetro interior con obstáculo</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Diámetro exterior</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Diámetro exterior 3 puntos de medición</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Ancho interior </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Ancho interior con obstáculo</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Ancho exterior</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibración en los ejes X e Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibración en el eje Z</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Movimiento protegido</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Comprobación de la presencia de componentes</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Valor de calibración eje X</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Valor de calibración eje Y</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Excentricidad eje X</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Excentricidad eje Y</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Valor de calibración eje Z</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Posición X del borde en el WCS activo</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>Posición X del punto central en el WCS activo</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Posición Y del borde en el WCS activo</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Posición Y del punto central en el WCS activo</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Posición Z del borde en el WCS activo</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Posición Z del punto central en el WCS activo</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Desviación de la posición transferida o del valor nominal (parámetro I) en X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Desviación de la posición transferida o del valor nominal (parámetro J) en Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Desviación de la posición transferida o del valor nominal (parámetro K) en Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Diámetro del agujero</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Diámetro del eje</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Ancho interior</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Desviación del ancho nominal</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Desviación del diámetro nominal</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Componente presente</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Componente no presente</translation>
    </message>
</context>
</TS>
