<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> 单刃监控</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>切削刃数：</translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>跳动公差 R [%1]：</translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>宏调用：
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>宏调用：
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>请在“长度补偿号”字段中输入正确的值</translation>
    </message>
</context>
<context>
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>断刀检测的输入</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>断刀检测</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>半径 [%1]：</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>切削刃数：</translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>刀尖圆角半径 [%1]：</translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>断刀公差 R [%1]：</translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>断刀公差 L [%1]：</translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>初始测量 %1 的输入</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>半径 [%1]：</translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>刀尖圆角半径 [%1]：</translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>磨损测量的输入</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>断刀检测的输入</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>磨损公差 L [%1]：</translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>断刀公差 L [%1]：</translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>基准刀具的输入</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>半径 [%1]：</translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>圆柱高度 [%1]：</translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>磨损测量 %1 的输入</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>半径 [%1]：</translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>刀尖圆角半径 [%1]：</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>磨损公差 L [%1]：</translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>磨损公差 R [%1]：</translation>
    </message>
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>测量选择</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>长度 + 半径</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>刀具：%1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>请选择测量：</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>初始测量</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>磨损测量</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>断刀检测</translation>
    </message>
</context>
<context>
    <name>LaserToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>刀具选择</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>钻头</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>丝锥</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>阶梯钻</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>立铣刀</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>球头铣刀</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>圆鼻铣刀</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>面铣刀 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>雕刻铣刀</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ（类型 0）</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ（类型 1）</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H**（类型 2）</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>请选择刀具：</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>钻削刀具</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>铣削刀具</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>基准刀具</translation>
    </message>
</context>
</TS>
