<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>相对</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>尺寸方式：</translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>保护移动</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>部件有无检查</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>请选择一个辅助功能</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>X 轴和 Y 轴校准</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Z 轴校准</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>主轴测头校准</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>请选择您的校准</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>%1宏调用
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>工件零点</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>结果：</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>此任务没有宏调用。</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>辅助功能输入</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>请输入您的数据：</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>当前工件坐标系中的目标位置：</translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>当前工件坐标系中的移动路径：</translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>退回到起始位置</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>在目标位置停止</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>如果存在部件，测头始终退回到起始位置。</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>请输入X、Y或Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>校准输入</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>请输入您的数据：</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>校准环的 μ 级精确直径 [%1]：</translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>测球到校准面的距离 [%1]：</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>工件测量输入</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>测量：%1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>接触位置 [%1]：</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>测量路径 [%1]：</translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> 扩展测量功能</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>公差 [%1]：</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>测针安全距离 [%1]：</translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>待补偿刀具的刀具号：</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>工件零点输入</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>工件零点：%1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>不可能！</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>测量路径 [%1]：</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>接触位置 [%1]：</translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> 扩展测量功能</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>测针安全距离 [%1]：</translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>测量选择</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>工件零点</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>任务：%1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>请选择测量：</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>任务选择</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>主轴测头校准</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>辅助功能选择</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>单点</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>2 轴角点</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>3 轴角点</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>内径</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>内径 3 个测量点</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>有障碍物的内径</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>外径</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>外径 3 个测量点</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>内宽</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>有障碍物的内宽</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>外宽</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>任务选择</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>请选择您的任务</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>工件坐标系编号：</translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>扩展工件坐标系编号：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>请输入您的数据：</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>孔径 [%1]：</translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>轴径 [%1]：</translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>内宽 [%1]：</translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>外宽 [%1]：</translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>名义位置 [%1]：</translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>中心点名义位置：</translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>名义位置 %1 [%2]：</translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>测量方向：</translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>测量位置 Z [%1]：</translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>移动路径 Z [%1]：</translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>探测角度 [°]：</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>测针安全距离 [%1]：</translation>
    </message>
</context>
</TS>
