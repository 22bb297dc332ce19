<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ToolSettingCyclePageFrame</name>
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
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>输入</translation>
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
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>断刀公差 L [%1]：</translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>断刀公差 R [%1]：</translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>温度补偿 [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>半径校准的轴向位置 [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>测量选择</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>长度 + 半径</translation>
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
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>输入</translation>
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
        <source>Breakage tolerance L [%1]: </source>
        <translation>断刀公差 L [%1]：</translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>温度补偿 [%1]：</translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>测量选择</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - 刀具：%1</translation>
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
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>产品选择</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>请选择产品：</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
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
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC 参考测量</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC 比较测量</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>产品：%1</translation>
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
