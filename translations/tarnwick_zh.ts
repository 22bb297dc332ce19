<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End mill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
