<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Dimension: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Protected move</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Check of availability of components</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Auxiliary functions</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Please select an auxiliary function</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibration in axes X and Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibration in Z-axis</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Spindle probe calibration</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Please select your calibration</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Macro call for %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>measurement</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>work offset</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>There is no macro call for this task.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Input auxiliary functions</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Please enter your data:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Target position in the active WCS: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Traverse path in the active WCS: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Retraction to start position</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Stop on target position</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>If a component is available, the probe is always moved back to the start position.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Enter X, Y or Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Input calibration</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Please enter your data:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>μ-precise diameter of the calibration ring [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Distance of probe ball to calibration surface [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Input workpiece measuring</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Measurement: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Touching position [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Measuring path [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Extended measuring functions</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerance [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Safety distance stylus [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Tool number of tool to be corrected: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Input work offset</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Work offset: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Measuring path [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Touching position [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Extended measuring functions</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Safety distance stylus [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Measurement selection</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Work offset</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Task: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Please select the measurement:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Auxiliary</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Task selection</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Spindle probe calibration</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Auxiliary functions selection</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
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
        <source>Inside width</source>
        <translation>Inside width</translation>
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
        <source>Task selection</source>
        <translation>Task selection</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Please select your task</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Number of WCS: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Extended WCS number: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Please enter your data:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Diameter of the bore [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Diameter of the shaft [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Inside width [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Outside width [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Nominal position [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Nominal position centre point: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Nominal position %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Measuring direction: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Measuring position Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Traverse path Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Angles of probing [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Safety distance stylus [%1]: </translation>
    </message>
</context>
</TS>
