<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ApplicationUI</name>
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
        <source>undefined</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Initial measurement</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Initial measurement L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Initial measurement R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Initial measurement L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Wear measurement</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Wear measurement L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Wear measurement R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Wear measurement L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Breakage detection</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Breakage detection L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Breakage detection L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Single point</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Corner in 2 axes</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Corner in 3 axes</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Inside diameter</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Inside diameter 3 measuring points</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Inside diameter with obstacle</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Outside diameter</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Outside diameter 3 measuring points</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Inside width </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Inside width with obstacle</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Outside width</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibration in axes X and Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibration in Z-axis</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Protected move</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Check of availability of components</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Calibration value X-axis</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Calibration value Y-axis</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Eccentricity X-axis</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Eccentricity Y-axis</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Calibration value Z-axis</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>X-position of the edge in the active WCS</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>X-position of the centre point in the active WCS</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Y-position of the edge in the active WCS</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Y-position of the centre point in the active WCS</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Z-position of the edge in the active WCS</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Z-position of the centre point in the active WCS</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Deviation from the transferred position or from the set value (parameter I) in X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Deviation from the transferred position or from the set value (parameter J) in Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Deviation from the transferred position or from the set value (parameter K) in Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Diameter of the bore</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Diameter of the shaft</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Inside width</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Deviation from set width</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Deviation from the set diameter</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Component available</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Component not available</translation>
    </message>
</context>
</TS>
