<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>工件坐标系编号：</translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>扩展工件坐标系编号：</translation>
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
